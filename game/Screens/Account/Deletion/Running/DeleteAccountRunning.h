#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

class DeleteAccountRunningPresenter final : public Presenter<ModalViewBase> {
public:
    DeleteAccountRunningPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "DeleteAccount04View", AfterClose::Keep) {}
};

/// A short wait that the player cannot leave. The finish dialog then takes its place.
class DeleteAccountRunning final : public ModalBase {
public:
    DeleteAccountRunning(const ScreenContext& context, DeleteAccountRunningPresenter& presenter)
        : ModalBase(context, ModalIndex::DeleteAccountRunning, presenter) {}

    Task<> Begin() override;
    void Tick(float deltaTime) override;

private:
    static constexpr float s_WaitSeconds = 1.5f;

    float m_TotalSeconds = 0;
};

} // namespace Orlep
