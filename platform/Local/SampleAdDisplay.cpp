/*
 * Show puts a layout on the persistent canvas, adds the screen component that drives it and awaits
 * that component's Run, whose result becomes the answer to the caller. Each Run waits for a click,
 * or for the film's end in a clip, then plays the closing animation before it returns. Show counts
 * the open screens for coversScreen and destroys the node afterwards. Banners bypass all this:
 * they are nodes of the canvas that are switched on and off.
 */
#include "platform/Local/SampleAdDisplay.h"

#include "engine/Scene/Animator.h"
#include "engine/Scene/World.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

#include <cmath>

namespace Platform {

using namespace Engine;

namespace {

/// Fills the screen, and fades in and out with its layout's "MoveIn" and "MoveOut".
class SampleScreen : public Component {
public:
    explicit SampleScreen(Node& node) : Component(node) { m_Animator.Play("MoveIn"); }

protected:
    Task<> MoveOut() {
        m_Animator.Play("MoveOut");
        // Done once the animation has played through, so that Show does not destroy the node
        // halfway through the fade.
        return WaitUntil([this] { return m_Animator.normalizedTime() >= 1; });
    }

private:
    Animator& m_Animator = Bind<Animator>();
};

class ConsentForm final : public SampleScreen {
public:
    using SampleScreen::SampleScreen;

    Task<AdConsent> Run() {
        // Each button's click is turned into its answer, and the first to come decides.
        const AdConsent consent = co_await NextEvent(Merge(m_PersonalisedButton.onClick().As(AdConsent::Personalised),
                                                           m_GeneralButton.onClick().As(AdConsent::General)));
        co_await MoveOut();
        co_return consent;
    }

private:
    Button& m_PersonalisedButton = Bind<Button>("ConsentPersonalisedButton");
    Button& m_GeneralButton = Bind<Button>("ConsentGeneralButton");
};

class Poster final : public SampleScreen {
public:
    using SampleScreen::SampleScreen;

    /// Whether it was seen, which a poster always is.
    Task<bool> Run() {
        co_await NextEvent(m_CloseButton.onClick());
        co_await MoveOut();
        co_return true;
    }

private:
    Button& m_CloseButton = Bind<Button>("AdCloseButton");
};

/// Lasts as long as the state "Film" of its node "Film".
class Clip final : public SampleScreen {
public:
    using SampleScreen::SampleScreen;

    /// Whether it was watched to its end.
    Task<bool> Run() {
        const Task<> skip = NextEvent(m_SkipButton.onClick());
        while (!skip.isDone() && m_Film.normalizedTime() < 1) {
            ShowProgress();
            co_await NextFrame();
        }
        // Settled before the end card, so that a click on the skip button during it no longer
        // costs the viewer the reward. A skip in the frame where the film ends still counts as a
        // skip.
        const bool isWatched = !skip.isDone();
        if (isWatched) co_await ShowEndCard();
        co_await MoveOut();
        co_return isWatched;
    }

private:
    static constexpr Seconds EndCardTime{1.5};

    void ShowProgress() {
        const float progress = m_Film.normalizedTime();
        m_Progress.SetFillAmount(progress);
        // Rounded up, so that the countdown reaches 0 only at the end: at 0.75 of a 10 second
        // film, 2.5 seconds are left and it shows 3.
        m_Countdown.SetArguments(static_cast<int>(std::ceil((1 - progress) * m_Film.LengthOf("Film"))));
    }

    Task<> ShowEndCard() {
        m_Progress.SetFillAmount(1);
        m_Playing.SetActive(false);
        m_Finished.SetActive(true);
        // Closes by itself after 1.5 seconds if the button is not clicked before.
        return WhenAny(NextEvent(m_CloseButton.onClick()), Delay(EndCardTime)).WithoutValue();
    }

    Animator& m_Film = Bind<Animator>("Film");
    Image& m_Progress = Bind<Image>("Progress/Fill");
    Text& m_Countdown = Bind<Text>("Countdown");
    Node& m_Playing = BindNode("Playing");
    Node& m_Finished = BindNode("Finished");
    Button& m_SkipButton = Bind<Button>("AdSkipButton");
    Button& m_CloseButton = Bind<Button>("AdCloseButton");
};

} // namespace

SampleAdDisplay::SampleAdDisplay(FrameLoop& loop, World& world)
    : Owner(loop), m_World(world), m_Canvas(world.Instantiate("SampleAdCanvas")) {
    world.Persist(*m_Canvas);
}

template <class Screen>
auto SampleAdDisplay::Show(std::string_view layout) -> decltype(std::declval<Screen&>().Run()) {
    const Handle<Node> node = m_World.Instantiate(layout, *m_Canvas);
    ++m_OpenScreens;
    // A guard, so that the count drops and the node goes even when Run throws. The handle is
    // tested because the node may be gone by then.
    const ScopeGuard close([this, node] {
        --m_OpenScreens;
        if (node) node->Destroy();
    });
    co_return co_await node->Add<Screen>().Run();
}

Task<AdConsent> SampleAdDisplay::ShowConsentForm() {
    return Show<ConsentForm>("SampleConsentForm");
}

Task<> SampleAdDisplay::ShowInterstitial() {
    return Show<Poster>("SampleInterstitial").WithoutValue();
}

Task<bool> SampleAdDisplay::ShowRewardedClip() {
    return Show<Clip>("SampleClip");
}

void SampleAdDisplay::SetBannerVisible(BannerPosition position, bool visible) {
    // Banners are dropped after the nodes when the game quits.
    if (!m_Canvas) return;
    // Every position other than Bottom shows the centre banner.
    m_Canvas->Require(position == BannerPosition::Bottom ? "BottomBanner" : "CentreBanner").SetActive(visible);
}

} // namespace Platform
