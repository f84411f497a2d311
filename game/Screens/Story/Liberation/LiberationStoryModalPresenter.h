/*
 * Stands between the dialog and its view, answering questions about state even when no view
 * exists. Open(chapter) makes the view if it has to, and ChangeToStart relies on that having
 * happened.
 */
#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Story/Liberation/LiberationStoryModalView.h"

namespace Orlep {

class ILiberationStoryModalPresenter : public IPresenter {
public:
    virtual Stream<> onClick() = 0;
    /// Both are true while there is no view.
    virtual bool isViewClear() const = 0;
    virtual bool isPlayingAnim() const = 0;

    using IPresenter::Open;
    /// With the chapter that has just been finished.
    virtual Task<> Open(int chapter) = 0;
    virtual Task<> ChangeToStart() = 0;
};

class LiberationStoryModalPresenter final : public Presenter<LiberationStoryModalView, ILiberationStoryModalPresenter> {
public:
    LiberationStoryModalPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "LiberationStoryView", AfterClose::Dispose, SceneSlotIndex::TutorialArea) {}

    Stream<> onClick() override { return Relay(&LiberationStoryModalView::onClick); }
    bool isViewClear() const override { return !hasView() || view().isViewClear(); }
    // Without a view this reads as busy, so the dialog ignores taps until Open has made one.
    bool isPlayingAnim() const override { return !hasView() || view().isPlayingAnim(); }

    // The inherited Open has no chapter to pass on, so it throws at the call itself, before any
    // task is returned.
    Task<> Open() override { throw std::logic_error("LiberationStoryModalPresenter.Open() requires arguments."); }
    Task<> Open(int chapter) override { return EnsureView().Open(chapter); }
    Task<> ChangeToStart() override { return view().ChangeToStart(); }
};

} // namespace Orlep
