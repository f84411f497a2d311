#pragma once

#include "game/Screens/Common/IOpening.h"
#include "game/Screens/Story/StoryPageModal.h"

namespace Corvane {
class ITransition;
}

namespace Orlep {

class IOpeningPresenter;
class ISaveDataManager;
class ITaskController;

/// The page that a new player sees once. It leaves the fade up for the first episode, which the store then starts.
class Opening final : public StoryPageModal, public IOpening {
public:
    struct Deps {
        const ScreenContext& context;
        IOpeningPresenter& presenter;
        IAdManager& ads;
        AudioVolumeController& volume;
        ISaveDataManager& save;
        ITaskController& tasks;
        ITransition& transition;
    };

    explicit Opening(Deps deps);

    const ReactiveProperty<bool>& onEnable() const override { return isShowing(); }

    Task<> Begin() override;

private:
    Task<> Finish();

    Deps m_Deps;
};

} // namespace Orlep
