/*
 * Runs a cover from fade-in to fade-out. Cover raises the flag and the full frame rate, and both
 * last until Uncover has finished the "MoveOut" animation and hidden the node.
 */
#include "framework/UI/Transitions.h"

#include "framework/UI/AnimationUtility.h"

namespace Corvane {

Task<> CoverView::StartView() {
    m_Cover.SetActive(true);
    return AnimationUtility::AnimationAsync(m_Animator, "MoveIn");
}

Task<> CoverView::EndView() {
    co_await NextFrame();
    co_await AnimationUtility::AnimationAsync(m_Animator, "MoveOut");
    m_Cover.SetActive(false);
}

Task<> CoverPresenter::Cover() {
    if (std::exchange(m_IsTransitioning, true)) return {};
    m_FullRate = loop().HoldFullRate();
    return m_View.StartView();
}

Task<> CoverPresenter::Uncover() {
    if (!m_IsTransitioning) co_return;
    m_Logger.Log("Transition End");
    co_await m_View.EndView();
    m_IsTransitioning = false;
    m_FullRate = {};
}

Task<> Transition::Start() {
    // Logged before Cover, which sets the flag; a repeated Start leaves no line.
    if (!m_Presenter.isTransitioning()) m_Logger.Log("Transition Start");
    return m_Presenter.Cover();
}

} // namespace Corvane
