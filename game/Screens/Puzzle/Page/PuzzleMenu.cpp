// Starting, saving and leaving a stage.

#include "game/Screens/Puzzle/Page/PuzzleMenu.h"

#include "engine/Core/Format.h"
#include "engine/Services/ICrashReporter.h"
#include "framework/UI/ITransition.h"
#include "game/Data/ITutorialManager.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Player/IItemStockController.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Puzzle/Stage/StageData.h"
#include "game/Save/IConfirmRepository.h"
#include "game/Screens/Common/IPuzzleTutorialRepository.h"
#include "game/Screens/Common/IStageFee.h"
#include "game/Screens/Puzzle/Page/Hint.h"
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"
#include "game/Screens/Puzzle/SupportItemKinds.h"

#include <array>

namespace Orlep::Puzzle {
namespace {

constexpr int TimedExtraMoves = 3;
// The HUD's and the board's, one frame each. The new stage is paid for and written in the frame after them.
constexpr int FramesToBuildTheViews = 2;
constexpr std::array EndingEffects{SoundNameKeys::sePuzzleClear, SoundNameKeys::sePuzzleCongratulations,
                                   SoundNameKeys::sePuzzleFailed, SoundNameKeys::seClearFirework};

} // namespace

PuzzleMenu::PuzzleMenu(Deps deps)
    : MenuBase(deps.context, MenuIndex::Puzzle), m_Deps(deps), m_PuzzleData(deps.controller.GetPuzzleData()) {}

// The first stage of a run reads its views and the dialog of its lesson while the store closes, not as it opens. The
// effects of a stage's end are the longest, each a frame's worth of decoding, and are decoded meanwhile too, and the
// stage's tune is read and opened for the frame that starts it.
void PuzzleMenu::Foresee() {
    const TutorialType lesson = m_Deps.tutorials.GetTutorialType(m_Deps.playData.stageNum(), true);
    const bool isDue = lesson != TutorialType::Empty && !m_Deps.tutorials.IsCompleted(lesson);
    m_Presenter.Foresee(isDue ? m_Deps.tutorials.DialogViewOf(lesson) : std::string());
    for (const char* effect : EndingEffects) audio().Preload(effect).Forget();
    audio().Preload(SoundNameKeys::bgmPuzzle).Forget();
}

Task<> PuzzleMenu::Begin() {
    m_State = {};
    m_Deps.tutorialRepository.Set({.tutorialType = TutorialType::Empty});
    const bool isNew = !m_Deps.saveDataManager.Exists();
    if (!(isNew ? co_await CreateStage() : m_PuzzleController.Load())) {
        // A stage that cannot be played costs nothing.
        isNew ? m_Deps.fee.Waive() : m_Deps.fee.GiveBack();
        OpenErrorModal();
        co_return;
    }

    ReportStage();
    ListenToBoard();
    ListenToPlayer();
    HoldFullRateWhileAnswering(m_Stage).Forget();
    m_PuzzleController.Hint();
    const Task<> opening = m_Presenter.Open(m_PuzzleData);
    if (isNew) {
        co_await DelayFrames(FramesToBuildTheViews);
        SaveAndPay();
    } else {
        // It was paid for as it went, unless a kill came between a write of its file and the save that paid for it.
        m_Deps.fee.Waive();
        m_Deps.fee.PayOnce(m_PuzzleData.fee, m_PuzzleData.charges);
    }
    co_await opening;
    RefreshSupportItems();
    PlayMusic();
    co_await m_Deps.transition.End();

    // A resumed stage has had them already.
    if (isNew && m_Deps.itemStock.isEnableMove3()) co_await AddTimedMoves();
    if (CheckGenerateItem()) {
        co_await GenerateItem();
    } else {
        InitTutorial();
        m_State.puzzleUpdating = false;
        // A board can be dealt without a move. A turn end brings the shuffle, which the player would wait for in vain.
        if (!m_PuzzleController.CheckEnableAction()) m_State.reserveUpdate = true;
    }
}

Task<> PuzzleMenu::Close() {
    m_Stage.Clear();
    m_State = {};
    m_Deps.hint.EndView();
    // The dialogs that end a stage have saved its end already, with what the end changed; this is for any other way.
    // The file goes with it only once the player's save holds the end.
    m_Deps.fee.End();
    co_await m_Presenter.Close();
    m_Deps.repository.Set(nullptr);
}

Task<bool> PuzzleMenu::CreateStage() {
    try {
        // The start dialog or the editor may have provided the stage already.
        if (!m_Deps.repository.Get()) co_await m_Deps.repository.Load(m_Deps.playData);
        m_PuzzleController.Create(*m_Deps.repository.Get());
    } catch (const std::exception& error) {
        Log(Format("Stage {0} cannot be played: {1}", m_Deps.playData.stageId(), error.what()));
        co_return false;
    }
    SetUpNewStage(m_Deps.repository.Get()->difficultyLevel());
    co_return true;
}

// The stage is written first, with what it costs, and the player's save that pays for it follows. A kill in between
// leaves a stage that pays as it resumes, and one before both leaves the heart and the items where they were.
void PuzzleMenu::SaveAndPay() {
    m_PuzzleData.fee = m_Deps.fee.Begin();
    Save();
}

void PuzzleMenu::SetUpNewStage(DifficultyLevel level) {
    m_PuzzleData.stageNum = m_Deps.playData.stageNum();
    m_PuzzleData.reserveStreakItemList = CreateStreakItemList();
    for (const SupportItemId item : m_Deps.playData.selectedSupportItemList())
        m_PuzzleData.reserveUseItemList.push_back(m_PuzzleController.DrawItemType(item));
    m_PuzzleController.ApplyDifficulty(level, m_Deps.playData.isChallenge());
}

std::vector<PieceType> PuzzleMenu::CreateStreakItemList() {
    const StreakMasterData& streak = m_Deps.itemStock.streakItems();
    std::vector<PieceType> items;
    for (int rocket = 0; rocket < streak.rocket; ++rocket)
        items.push_back(m_PuzzleController.DrawItemType(SupportItemId::Rocket));
    const auto add = [&items](PieceType type, int count) { std::fill_n(std::back_inserter(items), count, type); };
    add(PieceType::Missile, streak.missile);
    add(PieceType::Bomb, streak.bomb);
    add(PieceType::Rainbow, streak.rainbow);
    return items;
}

void PuzzleMenu::OpenErrorModal() {
    const std::string_view reason = IsTestScene()  ? "STR_PUZZLE_LOAD_ERROR_DESC_TEST"
                                    : IsTestPlay() ? "STR_PUZZLE_LOAD_ERROR_DESC_EDITOR"
                                                   : "STR_PUZZLE_LOAD_ERROR_DESC";
    // The test scene has no page but this one to go back to: its message only closes.
    const auto leave = [this] {
        m_Deps.saveDataManager.Clear();
        if (!IsTestScene()) menus().ChangeIndex(IsTestPlay() ? MenuIndex::PuzzleEditor : MenuIndex::CandyStore);
    };
    m_Deps.confirm.SetInfo({ConfirmInfo::Type::Ok, UiText("STR_PUZZLE_LOAD_ERROR"), UiText(reason), leave, leave});
    // The dialog that started the stage may still be closing.
    m_Stage
        .Spawn([this](Owner&) -> Task<> {
            co_await WaitUntilUnreserved();
            modals().Push(ModalIndex::Confirm);
        })
        .Forget();
    m_Deps.transition.End().Forget();
}

void PuzzleMenu::ReportStage() {
    ICrashReporter& reporter = m_Deps.crashReporter;
    reporter.Log(Format("Open PuzzleStage Num : {0}", m_PuzzleData.stageNum));
    reporter.SetCustomKey("PUZZLE_STAGE_NUM", std::to_string(m_PuzzleData.stageNum));
    reporter.Log(Format("Open PuzzleStage Id : {0}", m_Deps.playData.stageId()));
    reporter.SetCustomKey("PUZZLE_STAGE_ID", std::to_string(m_Deps.playData.stageId()));
}

Task<> PuzzleMenu::AddTimedMoves() {
    const int before = m_PuzzleData.turnCount;
    m_PuzzleController.AddTurn(TimedExtraMoves);
    Save();
    return m_Presenter.PlayAddTurn(before, TimedExtraMoves);
}

void PuzzleMenu::PlayMusic() {
    audio().PlayBGM(SoundNameKeys::bgmPuzzle).Forget();
}

// The board is written with the items that it has used, and the player's save that spends them follows. A board that
// could not be written pays nothing: what it holds is paid with the next one that is written, or with the end.
void PuzzleMenu::Save() {
    Log("=======================SAVE=======================");
    SubItemCount();
    std::ranges::copy(m_Deps.fee.ChargeOwed(), std::back_inserter(m_PuzzleData.charges));
    if (m_PuzzleController.Save()) m_Deps.fee.Pay();
    RefreshSupportItems();
}

// Spent with the next write of the board, or with the save that ends the stage.
void PuzzleMenu::SubItemCount() {
    const PieceType used = std::exchange(m_State.useItemType, PieceType::Empty);
    // A tutorial lends its item.
    if (const SupportItemKind* kind = FindSupportItem(used); kind && m_PuzzleData.endTutorial)
        m_Deps.fee.Owe(kind->stock);
}

void PuzzleMenu::RefreshSupportItems() {
    m_Presenter.SetSupportItem({m_Deps.itemStock, m_Deps.playData});
}

} // namespace Orlep::Puzzle
