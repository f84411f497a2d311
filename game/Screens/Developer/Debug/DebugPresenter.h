/*
 * Connects the debug dialog's view with its modal by relaying the rows' presses.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Developer/Debug/DebugView.h"

namespace Orlep {

class IDebugPresenter : public IClosablePresenter {
public:
    virtual Stream<DebugEntity::EffectData> onDebug() = 0;
};

class DebugPresenter final : public ClosablePresenter<DebugView, IDebugPresenter> {
public:
    DebugPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "DebugView", AfterClose::Keep) {}

    Stream<DebugEntity::EffectData> onDebug() override { return Relay(&DebugView::onDebug); }

private:
    // DebugView::Close destroys the rows, so a view that is shown again needs them built anew.
    void Prepare(DebugView& view) override { view.Set(); }
};

} // namespace Orlep
