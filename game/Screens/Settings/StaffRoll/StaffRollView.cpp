/*
 * Starts the credits rolling as the view opens, without making the opening wait for them, and
 * cancels the roll once the view has closed.
 */
#include "game/Screens/Settings/StaffRoll/StaffRollView.h"

namespace Orlep {

Task<> StaffRollView::Open() {
    const Task<> opening = ViewBase::Open();
    ScrollText(m_Rolling.Restart()).Forget();
    return opening;
}

Task<> StaffRollView::Close() {
    co_await ViewBase::Close();
    m_Rolling.Cancel();
}

Task<> StaffRollView::ScrollText(CancellationToken token) {
    // Position 1 is the top and 0 the end. Each step starts from the view's actual position, so
    // after a drag the roll goes on from where the player let go.
    for (float position = 1; position >= 0;
         position = m_Scroll.verticalPosition() - m_ScrollSpeed * loop().deltaTime()) {
        if (!m_Scroll.isDragging()) m_Scroll.SetVerticalPosition(position);
        co_await NextFrame(token);
    }
    m_Scroll.SetVerticalPosition(0);
}

} // namespace Orlep
