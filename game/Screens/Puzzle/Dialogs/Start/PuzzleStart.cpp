/*
 * Runs the dialog that stands before a stage. Show gathers the stage row, streak, stock and
 * tutorial state and hands them to the presenter, whose streams come back as the player's choices.
 * Play, or the streak detail opened from here, then starts the stage from the play record that
 * SetPlayData fills. The heart is only checked here and left due with StageEntrance, which spends
 * it when the fee is paid.
 */
#include "game/Screens/Puzzle/Dialogs/Start/PuzzleStart.h"

#include "engine/Core/Format.h"
#include "engine/Services/IAssets.h"
#include "framework/UI/ITransition.h"
#include "game/Data/ITutorialManager.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Data/ShopUserData.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/PuzzleRepository.h"
#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Screens/Common/IItemSale.h"
#include "game/Screens/Common/IItemSaleRepository.h"
#include "game/Screens/Puzzle/Dialogs/Start/PuzzleStartPresenter.h"
#include "game/Services/IAdPrivileges.h"

namespace Orlep {

PuzzleStart::PuzzleStart(Deps deps) : StageModal(deps.context, ModalIndex::PuzzleStart, deps.presenter), m_Deps(deps) {
    IPuzzleStartPresenter& presenter = m_Deps.presenter;
    OnInput(presenter.onPlay(), [this](const SupportItemList& selection) { return Play(selection); });
    OnInput(presenter.onStreak(), [this](const SupportItemList& selection) { OpenStreakDetail(selection); });
    OnInput(presenter.onBuyItem(), [this](SupportItemId id) { OfferItem(id); });
    // The toggle has already changed when this runs, so only the sound is left to choose.
    OnInput(presenter.onSelectItem(), [this](bool isOn) { isOn ? PlayClick() : PlayCancel(); });
    OnInput(presenter.onSkip(), [this] {
        PlayClick();
        modals().Push(ModalIndex::ChallengeSkip);
    });
    OnInput(presenter.onClose(), [this] {
        Dismiss();
        m_Deps.interstitials.Check(1);
    });
    OnInput(onBack(), [this] {
        if (m_EnableBackKey) Dismiss();
    });
    // Uses Listen, not OnInput, because a purchase is no input of this dialog and must refresh the
    // stock even while it is leaving. The menu index is the one that OfferItem recorded, so a sale
    // opened from another page is passed over.
    Listen(m_Deps.itemSale.onBuy(), [this](const ItemSaleBuyData& bought) {
        if (bought.fromMenuIndex == menus().activeIndex())
            m_Deps.presenter.UpdateItemData(bought.itemData, stageNum(), bought.bundleId);
    });
}

void PuzzleStart::Tick(float) {
    m_Deps.presenter.Update();
}

int PuzzleStart::stageNum() const {
    return m_Deps.player.playerData().stageNum;
}

TutorialType PuzzleStart::stageTutorial() const {
    return m_Deps.tutorials.GetTutorialType(stageNum(), false);
}

Task<> PuzzleStart::Show() {
    PlayerData& player = m_Deps.player.playerData();
    const StageSummaryMasterData stage = m_Deps.finder.Stage(stageNum());
    const TutorialType tutorial = stageTutorial();
    // The stage that explains streaks gives the player one to look at.
    if (tutorial == TutorialType::Streak) player.streakNum = 1;
    // These two tutorials hold the back key, so that it cannot close the dialog in the middle of
    // the lesson.
    m_EnableBackKey = tutorial != TutorialType::StageTap && tutorial != TutorialType::SupportItem;

    co_await m_Deps.presenter.Open({
        .stageNum = stage.stageNum,
        .level = stage.level,
        .targets = m_Deps.tutorials.IsCompleted(TutorialType::Streak) ? std::nullopt : ReadTargets(stage.stageId),
        .streakData = m_Deps.entrance.PrepareStreak(),
        .itemData = m_Deps.items.itemStockData(),
        .enableBarrier = player.enableBarrier,
        .playCount = player.playCountForCurrentStage,
        .isChallenge = IsChallengeStage(stage.stageNum),
        .hasAdSkip = m_Deps.privileges.hasAdSkip(),
        .addMoveLimit = m_Deps.shop.shopUserData().subscriptionMove3Limit,
    });
    // Waits for Open to finish, since the tutorial points at parts of the dialog that Open has set
    // up.
    if (tutorial == TutorialType::StageTap) m_Deps.presenter.ActiveTutorial_Play();
    if (tutorial == TutorialType::SupportItem) m_Deps.presenter.ActiveTutorial_SupportItem();
}

// Gives nullopt both for a stage without a target list and for a file that cannot be read, so a
// bad file does not keep the dialog from opening.
std::optional<std::vector<StageTarget>> PuzzleStart::ReadTargets(int stageId) const {
    try {
        const Puzzle::StageData stage = Puzzle::ReadStage(m_Deps.assets.Read(Puzzle::StageAddress(stageId)));
        if (!stage.hasTargetList()) return std::nullopt;
        return std::vector(stage.stageTargetList().begin(), stage.stageTargetList().end());
    } catch (const std::exception&) {
        // The view logs that it has none, and the puzzle page reports the file when it comes to load it.
        return std::nullopt;
    }
}

Task<> PuzzleStart::Play(SupportItemList selection) {
    PlayClick();
    // Without a heart, HasHeart has already changed to the recovery dialog, so nothing is recorded
    // or charged.
    if (!m_Deps.entrance.HasHeart()) co_return;
    // Set before the wait, or a second tap during the transition would run Play again and charge
    // twice over.
    BeginLeaving();
    co_await m_Deps.transition.Start();

    // The order matters from here on: Charge copies the recorded selection into the fee, the
    // unlimited items join only after that so they stay free, and Enter reports the recorded stage
    // number.
    SetPlayData(std::move(selection));
    m_Deps.entrance.Charge();
    // Their tutorial is completed only as this dialog closes.
    if (m_Deps.tutorials.IsCompleted(TutorialType::SupportItem) || stageTutorial() == TutorialType::SupportItem)
        m_Deps.entrance.AddUnlimitedItems();
    m_Deps.entrance.Enter();
}

void PuzzleStart::SetPlayData(SupportItemList selection) {
    const StageSummaryMasterData stage = m_Deps.finder.Stage(stageNum());
    // For a challenge, stageNum is the challenge's own number while stageId names the stage that
    // was drawn.
    m_Deps.play.SetPlayData(stage.stageNum, stage.stageId, std::move(selection), false,
                            IsChallengeStage(stage.stageNum));
    m_Deps.play.UpdateEnableActiveItems();
}

// The detail can start the stage too, and does so from what is recorded here.
void PuzzleStart::OpenStreakDetail(SupportItemList selection) {
    PlayClick();
    SetPlayData(std::move(selection));
    modals().Push(ModalIndex::StreakDetail);
}

void PuzzleStart::OfferItem(SupportItemId id) {
    const StartItem& item = StartItemOf(id);
    PlayClick();
    Log(Format("click buyItem:id={0}", item.name));
    // Has to be set before the push, as it tells the sale what to offer and which page asked.
    m_Deps.itemSaleRepository.Set({item.bundleId, LogAction::TransferFromHome, menus().activeIndex()});
    modals().Push(ModalIndex::ItemSale);
}

} // namespace Orlep
