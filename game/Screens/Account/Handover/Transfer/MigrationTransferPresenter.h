/*
 * Puts an issued code into the transfer view and then opens it. The modal works through the
 * interface, whose added Open takes the code.
 */
#pragma once

#include "game/Screens/Account/Handover/Transfer/MigrationTransferView.h"
#include "game/Screens/Common/Presenters.h"

#include <stdexcept>

namespace Orlep {

class IMigrationTransferPresenter : public IPresenter {
public:
    virtual Stream<> onCancel() = 0;

    using IPresenter::Open;
    virtual Task<> Open(const MigrationCodeData& viewData) = 0;
};

class MigrationTransferPresenter final : public Presenter<MigrationTransferView, IMigrationTransferPresenter> {
public:
    MigrationTransferPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "MigrationTransferView", AfterClose::Keep) {}

    Stream<> onCancel() override { return Relay(&MigrationTransferView::onCancel); }

    // Opening without a code is a programming error, and it throws rather than show whatever the
    // view holds.
    Task<> Open() override { throw std::logic_error("MigrationTransferPresenter.Open() requires arguments."); }
    Task<> Open(const MigrationCodeData& viewData) override {
        // The texts go in before opening, so that a kept view does not appear with an earlier
        // code.
        EnsureView().Set(viewData);
        return Presenter::Open();
    }
};

} // namespace Orlep
