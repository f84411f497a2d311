/*
 * Plays the dialogs around a stage with fixed offers and an empty reward. The failed dialog
 * publishes its moves and items through onContinue or walks through the give-up contents to its
 * end; the clear dialog just closes, with a log line in place of a change of page.
 */
#include "game/Screens/Developer/TestPlay/MockPuzzleDialogs.h"

#include "game/Screens/Puzzle/Dialogs/Clear/PuzzleClearPresenter.h"
#include "game/Screens/Puzzle/Dialogs/Failed/PuzzleFailedPresenter.h"

namespace Orlep {

namespace {

// The text says that this is a mock and so does not move to another page.
constexpr std::string_view StaysOnThePage = "Mockなので遷移しません";

constexpr int MovesForCoins = 10;
constexpr int MovesForVideo = 4;
// FixedOffers names this row by its id, as streakId 1, so the two must agree.
constexpr StreakMasterData Streaks[] = {{.id = 1, .rocket = 1, .missile = 1, .bomb = 1, .rainbow = 1}};

PuzzleFailedViewData FixedOffers() {
    // Each offer is shown in two halves that must add up to what Continue grants: 10 is 5 + 5, and
    // 4 is 2 + 2. The division is whole, so an odd total would show one move too few.
    return {.coinCost = 10,
            .canViewAd = true,
            .moveBaseCoin = MovesForCoins / 2,
            .moveAddCoin = MovesForCoins / 2,
            .moveBaseAd = MovesForVideo / 2,
            .moveAddAd = MovesForVideo / 2,
            .streakId = 1,
            .isBarrier = true,
            .hasCoin = 20};
}

} // namespace

MockPuzzleFailed::MockPuzzleFailed(const ScreenContext& context, IPuzzleFailedPresenter& presenter)
    : ModalBase(context, ModalIndex::PuzzleFailed, presenter), m_Presenter(presenter) {
    // Click streams have two listeners each, one here for the sound and one below for the action.
    Listen(Merge(presenter.onUseCoin(), presenter.onPlayAd()), [this] { PlayClick(); });
    Listen(Merge(presenter.onGiveUpContinue(), presenter.onGiveUpLostStamina(), presenter.onGiveUpLostStreak(),
                 presenter.onClose()),
           [this] { PlayCancel(); });

    Listen(presenter.onUseCoin(), [this] { ContinueCoin(); });
    Listen(presenter.onPlayAd(), [this] { ContinueAd(); });
    // Giving up takes three steps: the lost-stamina content, the lost-streak content, and then the
    // dialog closes.
    Listen(presenter.onGiveUpContinue(), [this] { m_Presenter.ChangeToLostStaminaContent(); });
    Listen(presenter.onGiveUpLostStamina(), [this] { m_Presenter.ChangeToLostStreakContent(); });
    Listen(presenter.onGiveUpLostStreak(), [this] {
        modals().Pop();
        Log(StaysOnThePage);
    });
    Listen(presenter.onClose(), [this] { GoBack(); });
}

Task<> MockPuzzleFailed::Begin() {
    return m_Presenter.Open(FixedOffers(), Streaks, m_bySuspend, false);
}

void MockPuzzleFailed::ContinueCoin() {
    Continue({MovesForCoins, {SupportItemId::Rocket, SupportItemId::Bomb}});
}

void MockPuzzleFailed::ContinueAd() {
    Continue({MovesForVideo, {}});
}

void MockPuzzleFailed::Continue(const ContinueData& data) {
    // Published before the pop, so listeners get the moves and items while the dialog is still on
    // the stack.
    m_OnContinue.Publish(data);
    modals().Pop();
}

void MockPuzzleFailed::GoBack() {
    // Closing normally steps back to the previous content. Only on the lost-stamina content of a
    // dialog opened by suspend does it leave, and then the flag is cleared so that the next Begin
    // does not open that way again.
    if (!m_bySuspend || !m_Presenter.isActiveLostStaminaContent()) return m_Presenter.ChangeToPrev(false);
    m_bySuspend = false;
    modals().Pop();
}

MockPuzzleClear::MockPuzzleClear(const ScreenContext& context, IPuzzleClearPresenter& presenter)
    : ModalBase(context, ModalIndex::PuzzleClear, presenter), m_Presenter(presenter) {
    Listen(presenter.onClose(), [this] {
        PlayClick();
        modals().Pop();
        Log(StaysOnThePage);
    });
}

Task<> MockPuzzleClear::Begin() {
    return m_Presenter.Open(RewardData{});
}

void MockPuzzleSuspend::Leave() {
    modals().CloseAll();
}

} // namespace Orlep
