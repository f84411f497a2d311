#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Story/Log/StoryLogView.h"

namespace Orlep {

class IStoryLogPresenter : public IPresenter {
public:
    virtual Stream<> onClose() = 0;
    virtual void Set(std::vector<StoryLogData> logDataList) = 0;
};

class StoryLogPresenter final : public Presenter<StoryLogView, IStoryLogPresenter> {
public:
    StoryLogPresenter(FrameLoop& loop, IViewLoader& loader)
        : Presenter(loop, loader, "StoryLogView", AfterClose::Keep) {}

    Stream<> onClose() override { return Relay(&StoryLogView::onClose); }
    void Set(std::vector<StoryLogData> logDataList) override { EnsureView().Set(std::move(logDataList)); }
};

} // namespace Orlep
