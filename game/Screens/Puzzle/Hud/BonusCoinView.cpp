/*
 * Shows a running count of coins, until a final total locks it against late additions.
 */
#include "game/Screens/Puzzle/Hud/BonusCoinView.h"

namespace Orlep::Puzzle {

void BonusCoinView::Set(int count) {
    if (m_Last) return;
    m_Count = count;
    m_Text.SetText(std::to_string(count));
}

void BonusCoinView::SetLast(int count) {
    // The lock has to be lifted first, since Set does nothing while it is on.
    m_Last = false;
    Set(count);
    m_Last = true;
}

void BonusCoinView::Add(int count) {
    if (m_Last) return;
    Set(m_Count + count);
    m_Pop.Play();
}

} // namespace Orlep::Puzzle
