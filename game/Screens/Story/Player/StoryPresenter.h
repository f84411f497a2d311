/*
 * Carries lines from the player to the view, and the view's streams back. CreateView has to come
 * first, because the showing calls go straight to the view without making one. As the view is kept
 * after closing, the player resets it for each episode.
 */
#pragma once

#include "game/Screens/Common/Presenters.h"
#include "game/Screens/Story/Player/StoryView.h"

namespace Orlep {

class IStoryPresenter : public IPresenter {
public:
    // Comes from a tap on a line whose text is complete, and also from the view itself after a
    // line that only changes the scene.
    virtual Stream<> onNext() = 0;
    virtual Stream<> onClose() = 0;
    virtual Stream<> onSkip() = 0;
    virtual Stream<> onLog() = 0;

    /// The calls below need the view, also before it opens.
    virtual void CreateView() = 0;
    virtual void Reset() = 0;
    virtual void Set(const EpisodeMasterData& episodeData) = 0;
    /// A line that cannot be shown is logged, and the episode goes on.
    virtual void View(const TalkData& data) = 0;
    virtual void ViewLast() = 0;
    virtual void ForceViewAllText() = 0;
};

class StoryPresenter final : public Presenter<StoryView, IStoryPresenter> {
public:
    StoryPresenter(FrameLoop& loop, IViewLoader& loader) : Presenter(loop, loader, "StoryView", AfterClose::Keep) {}

    Stream<> onNext() override { return Relay(&StoryView::onNext); }
    Stream<> onClose() override { return Relay(&StoryView::onClose); }
    Stream<> onSkip() override { return Relay(&StoryView::onSkip); }
    Stream<> onLog() override { return Relay(&StoryView::onLog); }

    void CreateView() override { EnsureView(); }
    void Reset() override { view().Reset(); }
    void Set(const EpisodeMasterData& episodeData) override { view().Set(episodeData); }
    void View(const TalkData& data) override {
        // The view throws on an unknown side, a missing emotion mark or a missing standard face.
        // The guard keeps that from breaking off the player's run through the lines.
        loop().Guard([&] { view().View(data); });
    }
    void ViewLast() override { view().ViewLast(); }
    void ForceViewAllText() override { view().ForceViewAllText(); }
};

} // namespace Orlep
