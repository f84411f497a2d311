/*
 * Keeps an end time and rewrites the text only when the hours or minutes left have changed.
 */
#include "game/Screens/Common/TimeLimitView.h"

namespace Orlep {

void TimeLimitView::Setup(int limitSeconds) {
    m_LimitTime = m_Clock.Now() + std::chrono::seconds(limitSeconds);
    SetRemainTimeText(CalcRemainTime());
}

void TimeLimitView::OnUpdate() {
    if (m_LimitTime && CalcRemainTime() != m_Shown) SetRemainTimeText(CalcRemainTime());
}

TimeLimitView::RemainTime TimeLimitView::CalcRemainTime() const {
    // A limit that has passed counts as zero. With 49 h 30 min left, the remainder by 24 h shows 1
    // and 30.
    const TimeSpan left = std::max(*m_LimitTime - m_Clock.Now(), TimeSpan::zero()) % 24h;
    return {static_cast<int>(left / 1h), static_cast<int>(left % 1h / 1min)};
}

void TimeLimitView::SetRemainTimeText(RemainTime time) {
    m_Shown = time;
    m_LimitText.SetKey("STR_NOTICE_TIME", time.hours, time.minutes);
}

} // namespace Orlep
