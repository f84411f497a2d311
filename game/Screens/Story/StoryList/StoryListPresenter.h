/*
 * Stands between the story list's dialog and its view, filling the view before it opens and
 * passing its clicks on.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Story/StoryList/StoryListView.h"

namespace Orlep {

class IStoryListPresenter : public IClosablePresenter {
public:
    /// The episode's id.
    virtual Stream<int> onClickEpisode() = 0;

    using IPresenter::Open;
    virtual Task<> Open(TaskProgressData progress, const std::vector<EpisodeMasterData>& episodeDatas) = 0;
};

class StoryListPresenter final : public ClosablePresenter<StoryListView, IStoryListPresenter> {
public:
    StoryListPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "StoryListView", AfterClose::Keep) {}

    Stream<int> onClickEpisode() override { return Relay(&StoryListView::onClickEpisode); }

    // The episodes have to come from the caller, so the form without arguments only throws.
    Task<> Open() override { throw std::logic_error("StoryListPresenter.Open() requires arguments."); }
    Task<> Open(TaskProgressData progress, const std::vector<EpisodeMasterData>& episodeDatas) override {
        // Setup comes first, because the view's Open shows the last chapter that Setup worked out.
        EnsureView().Setup(progress, episodeDatas);
        return view().Open();
    }
};

} // namespace Orlep
