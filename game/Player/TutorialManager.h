/*
 * Declares the record of completed tutorials and the state of the dialog that shows one. Callers
 * ask by stage, and the manager sets the view name and pushes a modal where one is needed.
 * NotifyCloseModal ends the active state and informs those subscribed to onCloseModal.
 */
#pragma once

#include "game/Data/ITutorialManager.h"
#include "game/Data/LogIds.h"
#include "game/Data/MasterTable.h"
#include "game/Data/ModalIndex.h"

namespace Corvane {
class ILogger;
class IModalStateChanger;
} // namespace Corvane

namespace Orlep {

class ILogDataManager;

/// Every change of the completed set is logged with the whole set.
class TutorialManager : public ITutorialManager {
public:
    /// The picture dialog's view for the tutorials that are played out on the board.
    static constexpr const char* s_PuzzleViewName = "TutorialModalAViewBase";

    // References only, so all of these must outlive the manager.
    struct Deps {
        Corvane::IModalStateChanger& modals;
        const MasterTable<TutorialMasterData>& schedule;
        ILogDataManager& actionLog;
        Corvane::ILogger& logger;
    };

    explicit TutorialManager(Deps deps) : m_Deps(deps) {}

    // A reference to the live set: it changes with later completions and resets, so copy it if it
    // must stay fixed.
    const std::vector<TutorialType>& completedTutorialTypes() const override { return m_Completed; }
    const std::string& viewName() const override { return m_ViewName; }
    bool isActiveTutorial() const override { return m_IsActiveTutorial; }
    Engine::Stream<> onCloseModal() override { return m_OnCloseModal; }

    void Load(const std::vector<TutorialType>& types) override;
    void Reset(int stageNum) override;

    TutorialType GetTutorialType(int stageNum, bool inPuzzle) const override;
    TutorialType CheckTutorial(int stageNum, bool inPuzzle) override;
    std::string DialogViewOf(TutorialType type) const override;

    // Opened directly, since CheckTutorial passes over the coin tutorial. Neither this nor the two
    // below look at the completed set.
    void OpenCoinTutorial() override { OpenGimmickDialog(TutorialType::Coin); }
    // Sets no view name, so viewName keeps whatever was there before.
    void OpenLiberationStory() override { Open(ModalIndex::LiberationStory); }
    void OpenLiberationChallenge() override { OpenPictureDialog("LiberationChallengeView"); }

    void CompleteTutorial(TutorialType type) override;
    void RemoveComplete_EndContent() override;
    void NotifyCloseModal() override;

private:
    void Begin(TutorialType type);
    void OpenGimmickDialog(TutorialType type);
    void OpenPictureDialog(std::string viewName);
    void Open(ModalIndex dialog);
    // Returns false, and leaves the set alone, when the tutorial is already in it.
    bool Insert(TutorialType type);
    void LogCompleted(LogAction action);

    Deps m_Deps;
    std::vector<TutorialType> m_Completed;
    // Stays after a dialog closes, until another tutorial replaces it.
    std::string m_ViewName;
    // True from the opening of a dialog here until NotifyCloseModal. Tutorials that merely point
    // at a button never set it.
    bool m_IsActiveTutorial = false;
    Engine::Subject<> m_OnCloseModal;
};

} // namespace Orlep
