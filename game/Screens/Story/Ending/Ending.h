#pragma once

#include "game/Screens/Story/StoryPageModal.h"

namespace Engine {
class ISceneLoader;
}

namespace Corvane {
class ITransition;
}

namespace Orlep {

class IEndingPresenter;
class ILogDataManager;
class ISaveDataManager;
class ITaskController;
class ITutorialManager;
class Review;

class IEnding {
public:
    virtual ~IEnding() = default;

    /// True from the moment the ending is pushed until it has closed.
    virtual const ReactiveProperty<bool>& onEnable() const = 0;
};

/// Closes the story. The first viewing is recorded and leads to the title; a replay goes back to where it came from.
/// Its opener starts the fade, and this dialog lifts it.
class Ending final : public StoryPageModal, public IEnding {
public:
    struct Deps {
        const ScreenContext& context;
        IEndingPresenter& presenter;
        IAdManager& ads;
        AudioVolumeController& volume;
        ITransition& transition;
        ISaveDataManager& save;
        ITaskController& tasks;
        ITutorialManager& tutorials;
        ILogDataManager& actionLog;
        Review& review;
        ISceneLoader& scenes;
    };

    explicit Ending(Deps deps);

    const ReactiveProperty<bool>& onEnable() const override { return isShowing(); }

    Task<> Begin() override;

private:
    void OnClose();
    void RecordFirstViewing();
    Task<> MoveScene();

    Deps m_Deps;
    std::string m_BeforeBgmName;
    bool m_IsLeaving = false;
};

} // namespace Orlep
