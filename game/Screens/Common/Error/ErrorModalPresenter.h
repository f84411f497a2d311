/*
 * Opens the error view with a message key and relays its button. The view is disposed of after
 * closing, so each opening sets the key again.
 */
#pragma once

#include "game/Screens/Common/Error/ErrorModalView.h"
#include "game/Screens/Common/Presenters.h"

namespace Orlep {

class IErrorModalPresenter : public IPresenter {
public:
    using IPresenter::Open;

    virtual Stream<> select() = 0;
    virtual Task<> Open(std::string errorMessageKey) = 0;
};

class ErrorModalPresenter final : public Presenter<ErrorModalView, IErrorModalPresenter> {
public:
    ErrorModalPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "ErrorModalView", AfterClose::Dispose) {}

    using Presenter::Open;

    Stream<> select() override { return Relay(&ErrorModalView::select); }
    Task<> Open(std::string errorMessageKey) override {
        EnsureView().Set(std::move(errorMessageKey));
        // The overload without arguments, which the using-declaration above keeps visible beside
        // this one.
        return Open();
    }
};

} // namespace Orlep
