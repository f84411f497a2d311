/*
 * Chooses the text before the dialog opens: Open(bool) makes sure that a view exists, sets its
 * text and only then runs the base's opening. Open without a flag goes the same way with false, so
 * neither skips the text.
 */
#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Common/Review/ReviewView.h"

namespace Orlep {

class IReviewPresenter : public IPresenter {
public:
    virtual Stream<SelectReviewType> select() = 0;

    using IPresenter::Open;
    virtual Task<> Open(bool isTitle) = 0;
};

class ReviewPresenter final : public Presenter<ReviewView, IReviewPresenter> {
public:
    ReviewPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "ReviewView", AfterClose::Dispose) {}

    Stream<SelectReviewType> select() override { return Relay(&ReviewView::select); }

    Task<> Open() override { return Open(false); }
    Task<> Open(bool isTitle) override {
        EnsureView().Set(isTitle);
        return Presenter::Open();
    }
};

} // namespace Orlep
