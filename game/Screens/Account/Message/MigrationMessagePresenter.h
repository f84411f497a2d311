/*
 * Fills the message view with a header and a text, opens it, and relays its two ways of closing to
 * the modal.
 */
#pragma once

#include "game/Screens/Account/Message/MigrationMessageView.h"
#include "game/Screens/Common/Presenters.h"

#include <stdexcept>

namespace Orlep {

class IMigrationMessagePresenter : public IPresenter {
public:
    virtual Stream<> onClose() = 0;
    virtual Stream<> onOK() = 0;

    using IPresenter::Open;
    virtual Task<> Open(const std::string& header, const std::string& message) = 0;
};

class MigrationMessagePresenter final : public Presenter<MigrationMessageView, IMigrationMessagePresenter> {
public:
    MigrationMessagePresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "MigrationMessageView", AfterClose::Keep) {}

    Stream<> onClose() override { return Relay(&MigrationMessageView::onClose); }
    Stream<> onOK() override { return Relay(&MigrationMessageView::onOK); }

    // Without new texts a kept view would show its last message again, so this overload throws.
    Task<> Open() override { throw std::logic_error("MigrationMessagePresenter.Open() requires arguments."); }
    Task<> Open(const std::string& header, const std::string& message) override {
        // Set before opening, so that the view appears with the new texts already in place.
        EnsureView().Set(header, message);
        return Presenter::Open();
    }
};

} // namespace Orlep
