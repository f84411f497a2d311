/*
 * Relays the title view's buttons as streams and hands the player's id to the view. The id is
 * stored only in the view, which is kept after closing, and that is how a later Open without an id
 * can still show the last one.
 */
#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Title/Page/TitleView.h"

namespace Orlep {

class ITitlePresenter : public IPresenter {
public:
    virtual Stream<> onStartObserve() = 0;
    virtual Stream<> onContactObserve() = 0;
    virtual Stream<ModalIndex> changeModalIndex() = 0;

    using IPresenter::Open;
    // This overload would hide the plain Open of the base, hence the using line above.
    virtual Task<> Open(const std::string& userId) = 0;
    virtual void ShowUserId(const std::string& userId) = 0;
};

class TitlePresenter final : public Presenter<TitleView, ITitlePresenter> {
public:
    TitlePresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "TitleView", AfterClose::Keep, SceneSlotIndex::StandardCanvas) {}

    Stream<> onStartObserve() override { return Relay(&TitleView::onStartObserve); }
    Stream<> onContactObserve() override { return Relay(&TitleView::onContactObserve); }
    Stream<ModalIndex> changeModalIndex() override { return Relay(&TitleView::changeModalIndex); }

    /// Opens with the player's id that it last showed.
    Task<> Open() override { return OpenView(); }
    Task<> Open(const std::string& userId) override {
        // Set before the opening animation, or the old id would be seen moving in.
        ShowUserId(userId);
        return OpenView();
    }
    void ShowUserId(const std::string& userId) override { EnsureView().SetUserId(userId); }
};

} // namespace Orlep
