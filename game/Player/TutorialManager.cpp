/*
 * Decides which tutorial a stage calls for, brings it to the player and remembers which ones are
 * done. CheckTutorial looks the stage up in the schedule, skips what is completed and begins the
 * rest in the manner that MannerOf assigns. Beginning a tutorial does not complete it:
 * CompleteTutorial has to be called for that. The completed set is written to the action log as a
 * whole, except on Load, which only takes over what was saved.
 */
#include "game/Player/TutorialManager.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/IdList.h"
#include "game/Server/ILogDataManager.h"

#include <stdexcept>

namespace Orlep {

namespace {

/// How a tutorial reaches the player.
enum class Manner {
    Pointer,       ///< The screen that asked points at a button itself.
    PuzzleScript,  ///< The puzzle page guides some moves, and then opens the picture dialog.
    PictureDialog, ///< A picture dialog of its own opens at once.
    GimmickDialog, ///< A dialog shows the obstacle being cleared.
};

Manner MannerOf(TutorialType type) {
    using enum TutorialType;
    switch (type) {
    case StageTap:
    case EndContents:
    case Task: return Manner::Pointer;
    case Rule:
    case Rocket:
    case Bomb:
    case Missile:
    case Rainbow:
    case Hammer_Puzzle:
    case Arrow_Puzzle:
    case Fireworks_Puzzle:
    case Shuffle_Puzzle: return Manner::PuzzleScript;
    case Hammer_Candy:
    case Arrow_Candy:
    case Fireworks_Candy:
    case Shuffle_Candy:
    case SupportItem:
    case Streak: return Manner::PictureDialog;
    default:
        // A tutorial not listed above becomes a gimmick dialog, so a new one of another manner
        // needs its own case. Empty and values outside the enumeration raise an exception.
        if (type == Empty || !IsMember(type))
            throw std::out_of_range("未設定のTutorialTypeが指定されました:" + NameOf(type));
        return Manner::GimmickDialog;
    }
}

bool BelongsTo(const TutorialMasterData& row, int stageNum, bool inPuzzle) {
    return row.stageNum == stageNum && row.inPuzzle == inPuzzle;
}

} // namespace

void TutorialManager::Load(const std::vector<TutorialType>& types) {
    m_Completed.clear();
    // Insert drops duplicates, so the set holds each tutorial once even if the saved list does
    // not.
    for (const TutorialType type : types) Insert(type);
}

void TutorialManager::Reset(int stageNum) {
    m_Completed.clear();
    for (const TutorialMasterData& row : m_Deps.schedule) {
        // Marks the tutorials of earlier stages as done: Reset(10) covers stages up to 9 and
        // leaves that of stage 10 to be shown. Below 1 the set stays empty.
        if (stageNum >= 1 && row.stageNum < stageNum) Insert(row.type);
    }
    LogCompleted(LogAction::Init);
}

// Ignores completion and starts nothing. Unlike CheckTutorial, it may also return the coin
// tutorial.
TutorialType TutorialManager::GetTutorialType(int stageNum, bool inPuzzle) const {
    const auto* found = m_Deps.schedule.FindIf([&](const auto& row) { return BelongsTo(row, stageNum, inPuzzle); });
    return found ? found->type : TutorialType::Empty;
}

TutorialType TutorialManager::CheckTutorial(int stageNum, bool inPuzzle) {
    // The coin tutorial comes with the first bonus stage, whatever its number.
    const auto* found = m_Deps.schedule.FindIf(
        [&](const auto& row) { return row.type != TutorialType::Coin && BelongsTo(row, stageNum, inPuzzle); });
    // Only the row found is considered. If it is completed, no other row for the same stage is
    // tried.
    if (!found || IsCompleted(found->type)) {
        const char* reason = found ? "チュートリアル完了済" : "チュートリアルデータ無し";
        m_Deps.logger.Log(Engine::Format("{0} : StageNum is {1}. inPuzzle is {2}", reason, stageNum, inPuzzle));
        return TutorialType::Empty;
    }
    Begin(found->type);
    return found->type;
}

void TutorialManager::CompleteTutorial(TutorialType type) {
    // Completing a tutorial again adds nothing and writes no log entry.
    if (Insert(type)) LogCompleted(LogAction::ReadTutorial);
}

void TutorialManager::RemoveComplete_EndContent() {
    std::erase(m_Completed, TutorialType::EndContents);
    // Logged even if the tutorial was not in the set.
    LogCompleted(LogAction::Init);
}

void TutorialManager::NotifyCloseModal() {
    // Cleared before listeners are told, so one that opens the next dialog in response does not
    // have its flag wiped.
    m_IsActiveTutorial = false;
    m_OnCloseModal.Publish();
}

std::string TutorialManager::DialogViewOf(TutorialType type) const {
    switch (MannerOf(type)) {
    case Manner::Pointer: break;
    case Manner::PuzzleScript: return s_PuzzleViewName;
    // The enumerator's name is part of the view's name, so renaming one changes which view is
    // asked for. The gimmick views below depend on it too.
    case Manner::PictureDialog: return "TutorialModalBView" + NameOf(type);
    case Manner::GimmickDialog: return "PuzzleFirstGimmickView" + NameOf(type);
    }
    return {};
}

void TutorialManager::Begin(TutorialType type) {
    switch (MannerOf(type)) {
    case Manner::Pointer: break;
    // Only the view name is prepared. No dialog opens and the tutorial does not count as active
    // yet.
    case Manner::PuzzleScript: m_ViewName = DialogViewOf(type); break;
    case Manner::PictureDialog: OpenPictureDialog(DialogViewOf(type)); break;
    case Manner::GimmickDialog: OpenGimmickDialog(type); break;
    }
}

void TutorialManager::OpenGimmickDialog(TutorialType type) {
    m_ViewName = DialogViewOf(type);
    Open(ModalIndex::TutorialGimmick);
}

void TutorialManager::OpenPictureDialog(std::string viewName) {
    m_ViewName = std::move(viewName);
    Open(ModalIndex::TutorialModalBase);
}

void TutorialManager::Open(ModalIndex dialog) {
    // The flag, like the view name set by the callers, comes before the push, so a dialog that
    // reads them while opening finds the new values.
    m_IsActiveTutorial = true;
    m_Deps.modals.Push(dialog);
}

bool TutorialManager::Insert(TutorialType type) {
    if (IsCompleted(type)) return false;
    m_Completed.push_back(type);
    return true;
}

void TutorialManager::LogCompleted(LogAction action) {
    m_Deps.actionLog.AppendUpdateData(LogDataId::CompletedTutorialIds, JoinIds(m_Completed), action);
}

} // namespace Orlep
