/*
 * Draws the dialog's three pages, of which TurnTo shows one at a time, and offers the player's
 * taps as streams. Setup fills all pages, and Open then decides whether the extra moves are
 * animated into the base. That choice is kept in a flag, because the counters must be put in the
 * same state again when the dialog is enabled.
 */
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailedView.h"

#include "engine/Core/Format.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/Dialogs/StartItems.h"

namespace Orlep {

PuzzleFailedView::PuzzleFailedView(Node& node, Deps deps) : ModalViewBase(node), m_Deps(deps) {
    // The view follows its own stream to swap the dialog for the board. The counters are set last,
    // so that on coming back they stand at their totals and do not run the addition again.
    Listen(onChangeViewMode(), [this](bool showsBoard) {
        m_ViewPuzzleMaskButton.SetActive(showsBoard);
        m_Main.SetActive(!showsBoard);
        ShowMoves(false);
    });
}

Stream<bool> PuzzleFailedView::onChangeViewMode() {
    return Merge(m_ViewPuzzleButton.onClick().As(true), m_ViewPuzzleMaskButton.onClick().As(false));
}

Stream<> PuzzleFailedView::onShop() {
    // Touches on the coin offer are read apart from its button and pass only while the button is
    // off, so a tap there leads to the shop only when the coins fall short.
    const auto isTooDear = [this] { return !m_UseCoinButton.interactable(); };
    return Merge(m_CoinButton.onClick(), m_UseCoinTouches.onClick().AsSignal().Where(isTooDear));
}

void PuzzleFailedView::Setup(const PuzzleFailedViewData& data, std::span<const StreakMasterData> streaks) {
    m_Frame.SetLook(data.level, data.isChallenge);

    m_CoinMoves.Set(data.moveBaseCoin, data.moveAddCoin);
    ShowItems(data.coinContinueItems);
    // Stored before UpdateCoinAmount, which compares against it; otherwise the button would follow
    // the previous offer's price.
    m_CoinCost = data.coinCost;
    m_CostText.SetText(std::to_string(data.coinCost));
    UpdateCoinAmount(data.hasCoin);

    m_VideoOffer.SetActive(data.canViewAd);
    m_AdMoves.Set(data.moveBaseAd, data.moveAddAd);
    m_PlayAdButton.SetAdSkip(data.isSkipAd);

    ShowStreak(data, streaks);
    m_HasExtraMoves = data.moveAddCoin > 0;
    TurnTo(Page::Continue);
}

void PuzzleFailedView::UpdateCoinAmount(int coin) {
    m_Coin.SetText(std::to_string(coin));
    m_UseCoinButton.SetInteractable(coin >= m_CoinCost);
}

Task<> PuzzleFailedView::Open(bool bySuspend) {
    const bool playAddition = m_HasExtraMoves && !bySuspend && m_Page == Page::Continue;
    // The choice is recorded before the opening, so an OnEnable that comes during it repeats the
    // same state.
    ShowMoves(playAddition);
    co_await ModalViewBase::Open();
    if (playAddition) m_Deps.audio.PlaySE(SoundNameKeys::seAddMove);
}

// The dialog may show some frames after it opens, once its pictures are ready, and showing starts its animators
// afresh: the counters would stand with the base, the extra and the total moves over one another.
void PuzzleFailedView::OnEnable() {
    ShowMoves(m_PlaysAddition);
}

void PuzzleFailedView::ChangeToPrev(bool noStaminaCost) {
    if (m_Page == Page::Continue) return;
    // The streak page goes back to the stamina page, or to the offers when no heart is at stake;
    // the stamina page goes back to the offers.
    TurnTo(m_Page == Page::LostStreak && !noStaminaCost ? Page::LostStamina : Page::Continue);
}

void PuzzleFailedView::ShowItems(const std::vector<SupportItemId>& items) {
    m_ItemJoiner.SetActive(!items.empty());
    for (std::size_t i = 0; i < m_ItemImages.size(); ++i) {
        m_ItemImages[i]->SetActive(i < items.size());
        if (i < items.size()) m_ItemImages[i]->SetSprite(StartItemOf(items[i]).sprite);
    }
}

void PuzzleFailedView::ShowStreak(const PuzzleFailedViewData& data, std::span<const StreakMasterData> streaks) {
    // The streak is clamped to the table: 9 with three rows uses the third row, and a negative one
    // counts as 0, which takes a default row.
    const std::size_t level = std::min(static_cast<std::size_t>(std::max(data.streakId, 0)), streaks.size());
    const StreakMasterData row = level > 0 ? streaks[level - 1] : StreakMasterData();
    const std::array counts{row.rocket, row.missile, row.bomb, row.rainbow};
    // The reward nodes must stand in the order of the counts, and at() throws if there are fewer
    // than four.
    for (std::size_t i = 0; i < counts.size(); ++i) m_StreakRewards.at(i)->SetActive(counts[i] > 0);

    m_Barrier.SetActive(data.isBarrier);
    m_StreakText.SetKey(data.isBarrier ? "STR_PRIZE_QUIT_BARRIER" : "STR_PRIZE_QUIT_NORMAL");
}

void PuzzleFailedView::ShowMoves(bool playAddition) {
    m_PlaysAddition = playAddition;
    m_CoinMoves.Show(playAddition);
    m_AdMoves.Show(playAddition);
}

void PuzzleFailedView::TurnTo(Page page) {
    m_Page = page;
    m_ContinueContentRoot.SetActive(page == Page::Continue);
    m_LostStaminaContentRoot.SetActive(page == Page::LostStamina);
    m_LostStreakContentRoot.SetActive(page == Page::LostStreak);

    const bool showsOffers = page == Page::Continue;
    m_Frame.title().SetKey(showsOffers ? "STR_CONTINUE_TITLE" : "STR_GIVE_UP_TITLE");
    m_Frame.ShowCloseButton(!showsOffers);
    m_Grandma.SetSprite(showsOffers ? "Grandma_Cheer" : "Grandma_Trouble");
    ShowMoves(false);
}

void PuzzleFailedView::MoveCounter::Set(int base, int extra) {
    Bind<TextBase>("Base").SetText(Format("+{0}", base));
    Bind<TextBase>("Extra").SetText(Format("+{0}", extra));
    Bind<TextBase>("Total").SetText(Format("+{0}", base + extra));
}

} // namespace Orlep
