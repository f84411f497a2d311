/*
 * Drives the hearts, the offer banner and the balloon from the data pushed into them. The banner
 * keeps its own deadline and retires by itself, and the balloon runs an endless motion until it is
 * switched again.
 */
#include "game/Screens/CandyStore/Bars/HeaderViews.h"

#include "engine/Scene/Tween.h"
#include "engine/Scene/World.h"
#include "game/Screens/Common/Countdown.h"

namespace Orlep {
namespace {

constexpr const char* FullHeartsKey = "STR_HEADER_HEARTS_FULL";
constexpr float s_BALLOON_IN_DURATION = 3;
constexpr float s_BALLOON_LOOP_DURATION = 5;
constexpr float BalloonWidth = 150;

} // namespace

// Any state but "In" and "Loop" counts as hidden. Triggering only on a change keeps repeated calls
// from restarting the animation.
bool ShowAnim(Animator& animator, bool show) {
    const bool isShown = animator.IsInState("In") || animator.IsInState("Loop");
    if (isShown == show) return false;
    animator.SetTrigger(show ? "In" : "Out");
    return true;
}

void HeaderStaminaView::UpdateStamina(const StaminaViewData& data) {
    // Hearts above the maximum count as full: 4 of 5 are recovering, 6 of 5 are not.
    const bool isRecovering = !data.isInfinite && data.stamina < data.staminaMax;
    m_Stamina.SetText(data.isInfinite ? "∞" : std::to_string(data.stamina));
    m_PlusIcon.SetActive(isRecovering);
    if (data.isInfinite)
        m_StaminaTime.SetText(CountdownText(data.infiniteSpan));
    else if (isRecovering)
        m_StaminaTime.SetText(CountdownText(data.recoverSpan));
    else if (m_StaminaTime.key() != FullHeartsKey)
        m_StaminaTime.SetKey(FullHeartsKey);
}

void HeaderBannerView::Setup(const HeaderBannerViewData& data) {
    // An enabled bargain with no seconds left gives way to the recommended bundle.
    m_IsBargain = data.enableBargain && data.bargainRemainSeconds > 0;
    m_BargainButton.SetActive(m_IsBargain);
    m_RecommendButton.SetActive(!m_IsBargain && data.enableRecommend);
    if (m_IsBargain) {
        // Fixed as a point in time, so OnUpdate() needs only the clock and no further data.
        m_LimitTime = m_Clock.Now() + std::chrono::seconds(data.bargainRemainSeconds);
        if (m_TimeLimit) m_TimeLimit->Setup(data.bargainRemainSeconds);
    }
    ShowAnim(m_BannerAnim, m_IsBargain || data.enableRecommend);
}

void HeaderBannerView::OnUpdate() {
    if (!m_IsBargain || m_Clock.Now() < m_LimitTime) return;
    // Cleared so that the banner is sent away once, not on every later frame.
    m_IsBargain = false;
    ShowAnim(m_BannerAnim, false);
}

// The old motion must end before a new one starts, or both would move the same node. Enabling it
// again therefore starts over from the left.
void HeaderBalloonView::SetBalloon(bool enable) {
    m_Motion.Clear();
    Tweens::KillAll(m_Balloon);
    m_Balloon.SetActive(enable);
    if (enable) Drift(m_Motion).Forget();
}

Task<> HeaderBalloonView::Drift([[maybe_unused]] TaskGroup& motion) {
    // For a screen 750 wide this is -450, which is half the balloon's width beyond an edge at
    // -375.
    m_Balloon.SetX(-(ScreenSize.x + BalloonWidth) / 2);
    co_await Tweens::MoveX(m_Balloon, m_LeftX, s_BALLOON_IN_DURATION).SetEase(Ease::Linear).Wait();
    for (;;) {
        // Drawn anew for each round trip: 4 to 6 s each way. The mirrored second loop ends at the
        // left marker, where the next trip begins.
        const float seconds = s_BALLOON_LOOP_DURATION + world().random().Range(-1.f, 1.f);
        co_await Tweens::MoveX(m_Balloon, m_RightX, seconds).SetEase(Ease::Linear).SetLoops(2, LoopMode::Mirror).Wait();
    }
}

} // namespace Orlep
