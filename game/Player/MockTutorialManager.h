/*
 * Gives fixed answers to the tutorial questions and ignores requests to load, open or complete
 * one. Closing a modal is the exception: NotifyCloseModal still publishes, so code that waits on
 * onCloseModal can go on.
 */
#pragma once

#include "game/Player/TutorialManager.h"

namespace Orlep {

/// For the developer scenes, where no tutorial is ever due or done.
class MockTutorialManager : public ITutorialManager {
public:
    const std::vector<TutorialType>& completedTutorialTypes() const override { return m_Completed; }
    const std::string& viewName() const override { return m_ViewName; }
    bool isActiveTutorial() const override { return false; }
    Engine::Stream<> onCloseModal() override { return m_OnCloseModal; }

    void Load(const std::vector<TutorialType>& /*types*/) override {}
    void Reset(int /*stageNum*/) override {}

    // Empty whatever the stage, so a caller that checks for a tutorial finds none to start.
    TutorialType GetTutorialType(int /*stageNum*/, bool /*inPuzzle*/) const override { return TutorialType::Empty; }
    TutorialType CheckTutorial(int /*stageNum*/, bool /*inPuzzle*/) override { return TutorialType::Empty; }

    std::string DialogViewOf(TutorialType /*type*/) const override { return m_ViewName; }

    void OpenCoinTutorial() override {}
    void OpenLiberationStory() override {}
    void OpenLiberationChallenge() override {}

    void CompleteTutorial(TutorialType /*type*/) override {}
    void RemoveComplete_EndContent() override {}
    void NotifyCloseModal() override { m_OnCloseModal.Publish(); }

private:
    std::vector<TutorialType> m_Completed;
    // Also what DialogViewOf returns for every type, so both view queries give the same name.
    std::string m_ViewName = TutorialManager::s_PuzzleViewName;
    Engine::Subject<> m_OnCloseModal;
};

} // namespace Orlep
