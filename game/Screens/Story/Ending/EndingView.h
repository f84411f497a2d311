#pragma once

#include "engine/Ui/ScrollView.h"
#include "game/Screens/Story/StoryPage.h"

namespace Orlep {

/// A long text that scrolls by, and then a closing picture. Only after that is there a way out.
class EndingView final : public StoryPageView {
public:
    using StoryPageView::StoryPageView;

    Task<> Open() override {
        EndingFlow().Forget();
        return StoryPageView::Open();
    }

private:
    Task<> EndingFlow() {
        m_Page2.SetActive(false);
        m_CloseButton.SetActive(false);
        co_await ScrollText().Wait();
        m_Page2.SetActive(true);
        co_await FadeIn(m_Page2).Wait();
        m_CloseButton.SetActive(true);
    }

    Tween ScrollText() {
        const auto scrollTo = [this](float position) { m_Scroll.SetVerticalPosition(position); };
        return Tweens::Value(node(), 1, 0, 1 / m_ScrollSpeed, scrollTo).SetEase(Ease::Linear);
    }

    ScrollView& m_Scroll = Bind<ScrollView>("Scroll");
    Node& m_Page2 = BindNode("Page2");
    /// The share of the text that passes in a second.
    float m_ScrollSpeed = node().param<float>("scrollSpeed", 1);
};

} // namespace Orlep
