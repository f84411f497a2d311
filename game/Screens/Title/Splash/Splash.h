#pragma once

#include "game/Screens/Common/MenuBase.h"

namespace Corvane {
class AudioVolumeController;
class ITransition;
} // namespace Corvane

namespace Orlep {

class ISplashPresenter;

/// The first page, and the way back in after a handover or a deletion.
class Splash final : public MenuBase {
public:
    struct Deps {
        const ScreenContext& context;
        ISplashPresenter& presenter;
        ITransition& transition;
        AudioVolumeController& volume;
    };
    explicit Splash(Deps deps);

    Task<> Begin() override;
    Task<> Close() override;

private:
    Deps m_Deps;
};

} // namespace Orlep
