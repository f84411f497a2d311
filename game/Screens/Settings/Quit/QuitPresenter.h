/*
 * Serves the two quit dialogs with one presenter, whose layout name comes from the caller at
 * opening.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Settings/Quit/QuitView.h"

namespace Orlep {

class IQuitPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;

    virtual Stream<> onQuit() = 0;
    /// The first opening chooses the layout for good.
    virtual Task<> Open(std::string viewAssetName) = 0;
};

class QuitPresenter final : public ClosablePresenter<QuitView, IQuitPresenter> {
public:
    QuitPresenter(FrameLoop& loop, IViewLoader& loader) : ClosablePresenter(loop, loader, {}, AfterClose::Keep) {}

    Stream<> onQuit() override { return Relay(&QuitView::onQuit); }
    // Not a coroutine, so it throws at the call itself, not when a task is awaited.
    Task<> Open() override { throw std::logic_error("QuitPresenter.Open() requires arguments."); }
    Task<> Open(std::string viewAssetName) override {
        SetViewAssetName(std::move(viewAssetName));
        // Qualified to reach the base version; a plain Open() would pick the throwing override
        // above.
        return Presenter::Open();
    }
};

} // namespace Orlep
