// What follows a settled turn: waiting items, the tutorial, the clear, a forced shuffle or the loss.

#include "game/Screens/Puzzle/Page/PuzzleMenu.h"

#include "game/Data/ITutorialManager.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IGameInformationController.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Screens/Common/IPuzzleTutorialRepository.h"
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"
#include "game/Screens/Puzzle/PuzzleTutorialChecker.h"
#include "game/Screens/Puzzle/SupportItemKinds.h"

namespace Orlep::Puzzle {
namespace {

/// From here on the grandmother worries.
constexpr int FewMoves = 3;
constexpr auto ShuffleNotice = 2000ms;

PieceType ItemLentBy(TutorialType tutorial) {
    const SupportItemKind* kind = SupportItemLentBy(tutorial);
    return kind ? kind->itemType : PieceType::Empty;
}

} // namespace

void PuzzleMenu::TurnEndCheck() {
    Log("==============TurnEndCheck==============");
    ResetHint();
    m_PuzzleData.ResetTurnTarget();
    SubItemCount();
    m_State.grandmaSleepWait = IdleSeconds;
    const bool shuffleFailed = std::exchange(m_State.shuffleFailed, false);
    if (m_State.clear || m_State.end) return;
    if (CheckGenerateItem()) return GenerateItem().Forget();

    InitTutorial();
    const bool showsTutorial = CheckTutorial();
    if (CheckClear()) return;
    if (!m_PuzzleController.CheckEnableAction() && !shuffleFailed) return PlayForceShuffle(m_Stage).Forget();
    if (CheckFailed()) return;
    if (!showsTutorial) Save();
    if (m_PuzzleData.difficultyLevel != DifficultyLevel::Bonus && m_PuzzleData.turnCount <= FewMoves)
        m_Presenter.PlayGrandmaLessTurn();
}

/// Items for which there is no room wait for a later turn, and must not hold this one up.
bool PuzzleMenu::CheckGenerateItem() const {
    const bool waiting = !m_PuzzleData.reserveUseItemList.empty() || !m_PuzzleData.reserveStreakItemList.empty();
    return waiting && m_PuzzleController.CheckRoomForItem();
}

/// The items that the player chose come first. Their turn end brings those of the streak.
Task<> PuzzleMenu::GenerateItem() {
    if (m_PuzzleController.PlaceWaitingItems(m_PuzzleData.reserveUseItemList)) {
        Log("GenerateuseItem");
        return PlayAddedItems(m_Stage, m_Presenter.PlayAddUseItem());
    }
    Log("GenerateStreakItem");
    m_PuzzleController.PlaceWaitingItems(m_PuzzleData.reserveStreakItemList);
    return PlayAddedItems(m_Stage, m_Presenter.PlayAddBonusItem());
}

Task<> PuzzleMenu::PlayAddedItems([[maybe_unused]] TaskGroup& stage, Task<> show) {
    m_State.puzzleUpdating = m_State.itemGenerating = true;
    co_await show;
    m_State.itemGenerating = false;
    m_State.reserveUpdate = true;
}

void PuzzleMenu::InitTutorial() {
    if (std::exchange(m_State.initedTutorial, true)) return;
    m_Deps.tutorialChecker.Init();
    if (m_PuzzleData.endTutorial) return;

    IPuzzleTutorialRepository& repository = m_Deps.tutorialRepository;
    repository.Set({.tutorialType = m_Deps.tutorials.CheckTutorial(m_Deps.playData.stageNum(), true)});
    if (m_Deps.playData.isBonus() && !m_Deps.tutorials.IsCompleted(TutorialType::Coin)) {
        m_Deps.tutorials.OpenCoinTutorial();
        repository.Set({.tutorialType = TutorialType::Coin});
    }
    m_PuzzleData.endTutorial = repository.request().tutorialType == TutorialType::Empty;
    AddTutorialSupportItem();
    m_PuzzleData.reserveGeneratePieceList = m_Deps.tutorialChecker.GetReserveGeneratePieceList();
    m_Presenter.ViewTutorial(m_Deps.tutorialChecker.Get());
}

void PuzzleMenu::AddTutorialSupportItem() {
    SupportItemListData items(m_Deps.itemStock, m_Deps.playData);
    items.AddTutorial(ItemLentBy(m_Deps.tutorialRepository.request().tutorialType));
    m_Presenter.SetSupportItem(items);
}

/// Shows the current step, if any; true while one is showing.
bool PuzzleMenu::CheckTutorial() {
    if (m_PuzzleData.endTutorial) return false;
    if (m_State.tutorial) return true;
    const PuzzleTutorialStep* step = m_Deps.tutorialChecker.Get();
    if (!step) {
        m_PuzzleData.endTutorial = true;
        return false;
    }
    m_State.tutorial = true;
    if (step->openModal)
        modals().Push(ModalIndex::TutorialModalBase);
    else
        m_Presenter.ViewTutorial(step);
    return true;
}

void PuzzleMenu::AdvanceTutorial() {
    if (!m_Deps.tutorialChecker.CheckTutorialNow()) return;
    m_State.tutorial = false;
    m_Deps.tutorialChecker.AddStep();
}

void PuzzleMenu::EndTutorial() {
    m_PuzzleData.endTutorial = true;
    // A stage that is over must not be resumed.
    if (!m_State.clear && !m_State.end) Save();
}

bool PuzzleMenu::CheckClear() {
    if (!m_PuzzleController.CheckClear()) return false;
    modals().CloseAll();
    m_Presenter.PlayGrandmaClear();
    m_State.clear = true;
    m_PuzzleData.SetClear();
    UpdatePuzzleClear(m_Stage).Forget();

    ITutorialManager& tutorials = m_Deps.tutorials;
    tutorials.CompleteTutorial(tutorials.GetTutorialType(m_PuzzleData.stageNum, true));
    if (m_Deps.playData.isBonus() && !tutorials.IsCompleted(TutorialType::Coin))
        tutorials.CompleteTutorial(TutorialType::Coin);
    return true;
}

/// The player watches the clear up to the dialog, which waits for an answer at rest.
Task<> PuzzleMenu::UpdatePuzzleClear(TaskGroup& stage) {
    const FullRate watched = loop().HoldFullRate();
    if (co_await PlayClearItems(stage, m_ClearEffectCancellation.Restart()).SuppressCancellation()) {
        // Skipped: the rest is played unseen, for its coins.
        for (; m_PuzzleController.ResolveAllItem(); ++m_PuzzleData.afterClearGenerateCount) {
            m_PuzzleController.SettleWithoutView();
            co_await stage.NextFrame();
        }
    }
    co_await stage.WaitWhile([this] { return m_Presenter.CheckPlayingTargetEffect(); });

    m_Presenter.SetCoinLast(m_PuzzleData.coinCount);
    m_Deps.playData.SetRewardTmp(RewardData{m_PuzzleData.coinCount, 0});
    SubItemCount();
    // The stage's file stays until the player's save holds the clear: the clear dialog ends the stage.
    Log(isCurrent() ? "クリアモーダルオープン" : "UpdatePuzzleClear(): Puzzle is not active.");
    m_Presenter.CoverClear(true);
    co_await ChangeModal(stage, ModalIndex::PuzzleClear);
    UncoverClear(stage).Forget();
}

// A dialog that leaves the stage where it stands, as the test play's does, lets the clear's show go on once it closes.
Task<> PuzzleMenu::UncoverClear(TaskGroup& stage) {
    co_await stage.WaitWhile([this] { return modals().hasActive() || modals().isReserved(); });
    m_Presenter.CoverClear(false);
}

/// Turns the moves left into items, and sets all items off until none is left.
Task<> PuzzleMenu::PlayClearItems(TaskGroup& stage, CancellationToken skip) {
    co_await m_Presenter.ViewClear();
    co_await m_Presenter.GenerateClearItem(m_PuzzleController.GenerateClearItem(), skip);
    skip.ThrowIfCancelled();
    for (; m_PuzzleController.ResolveAllItem(); ++m_PuzzleData.afterClearGenerateCount) {
        const int pass = BeginPass();
        co_await Show(stage);
        co_await Fall(stage);
        Settle(stage, pass).Forget();
        co_await stage.WaitWhile([this] { return m_State.puzzleUpdating; }, skip);
    }
}

void PuzzleMenu::SkipClearEffect() {
    m_State.stopUpdate = true;
    m_ClearEffectCancellation.Cancel();
}

Task<> PuzzleMenu::PlayForceShuffle(TaskGroup& stage) {
    m_State.puzzleUpdating = m_State.shuffling = true;
    m_Deps.information.PlayCommonText("STR_INFORMATION_015", 0);
    co_await stage.Delay(ShuffleNotice);
    co_await ShuffleBoard(stage);
}

/// If the shuffle leaves no move either, an item provides one.
Task<> PuzzleMenu::ShuffleBoard(TaskGroup& stage) {
    m_PuzzleController.Shuffle();
    co_await m_Presenter.PlayShuffle();
    m_Presenter.UseSupportItem();
    ResetHint();
    if (!m_PuzzleController.CheckEnableAction()) {
        m_State.shuffleFailed = !m_PuzzleController.CreateRandomBonusItem();
        co_await PlayAddedItems(stage, m_Presenter.PlayAddUseItem());
    }
    m_State.shuffling = false;
    m_State.reserveUpdate = true;
}

bool PuzzleMenu::CheckFailed() {
    if (m_PuzzleData.difficultyLevel == DifficultyLevel::Bonus || m_PuzzleData.turnCount >= 1) return false;
    modals().CloseAll();
    m_Presenter.PlayGrandmaFailed();
    m_State.end = true;
    PlayFailed(m_Stage).Forget();
    return true;
}

/// The player watches the banner, and then the question whether to go on, which waits for an answer at rest.
Task<> PuzzleMenu::PlayFailed(TaskGroup& stage) {
    const FullRate watched = loop().HoldFullRate();
    const Task<> shown = stage.NextEvent(m_Presenter.events().onFailedEnd.stream());
    m_Presenter.PlayFailed();
    co_await shown;
    co_await ChangeModal(stage, ModalIndex::PuzzleFailed);
}

/// The options can be opened to the very end, and a change would be dropped while they are opening. Finishes when the
/// dialog stands open.
Task<> PuzzleMenu::ChangeModal(TaskGroup& stage, ModalIndex index) {
    co_await WaitUntilUnreserved();
    if (!isCurrent()) co_return;
    modals().Change(index);
    co_await stage.WaitWhile([this] { return modals().isReserved(); });
}

void PuzzleMenu::Continue(const ContinueData& continueData) {
    m_State.end = m_State.clear = false;
    PlayMusic();
    m_PuzzleController.Continue(continueData);
    // Written with the moves at once, before the player's save keeps what the continue cost.
    Save();
    m_Presenter.SetTurn();
    PlayAddedItems(m_Stage, m_Presenter.PlayAddUseItem()).Forget();
}

} // namespace Orlep::Puzzle
