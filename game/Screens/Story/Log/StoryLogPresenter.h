/*
 * Hands the log's lines to the view and opens it, keeping the view for the next time.
 */
#pragma once

#include "game/Screens/Common/ClosablePresenter.h"
#include "game/Screens/Story/Log/StoryLogView.h"

namespace Orlep {

class IStoryLogPresenter : public IClosablePresenter {
public:
    using IPresenter::Open;
    virtual Task<> Open(std::vector<StoryLogData> logDataList) = 0;
};

class StoryLogPresenter final : public ClosablePresenter<StoryLogView, IStoryLogPresenter> {
public:
    StoryLogPresenter(FrameLoop& loop, IViewLoader& loader)
        : ClosablePresenter(loop, loader, "StoryLogView", AfterClose::Keep) {}

    Task<> Open() override { return RefuseOpenAFrameLater(*this); }
    Task<> Open(std::vector<StoryLogData> logDataList) override {
        // Filled before it opens, since a kept view would otherwise come up with the lines of the
        // last time.
        EnsureView().Set(std::move(logDataList));
        return view().Open();
    }
};

} // namespace Orlep
