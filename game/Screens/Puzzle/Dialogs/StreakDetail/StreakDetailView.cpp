/*
 * Colours the row of streak levels so that the one reached stands out.
 */
#include "game/Screens/Puzzle/Dialogs/StreakDetail/StreakDetailView.h"

#include <algorithm>

namespace Orlep {

namespace {

constexpr Color Lit{1, 1, 1, 1};
constexpr Color DimmedImage{198 / 255.0F, 197 / 255.0F, 197 / 255.0F, 1};
constexpr Color DimmedText{208 / 255.0F, 197 / 255.0F, 168 / 255.0F, 1};

} // namespace

void StreakDetailView::SetStreak(int streakNum) {
    // A streak longer than the row stays on the last level: with three sets, a streak of 5 lights
    // the third.
    const int reached = std::min(streakNum, static_cast<int>(m_Streaks.size()));
    const bool hasStreak = reached > 0;
    m_Gradation.SetActive(hasStreak);

    int level = 0;
    for (StreakSet* set : m_Streaks) {
        // Levels count from 1, so with reached at 0 none matches.
        const bool isReached = ++level == reached;
        const bool isDimmed = hasStreak && !isReached;
        set->itemImage.SetColor(isDimmed ? DimmedImage : Lit);
        set->text.SetColor(isDimmed ? DimmedText : Lit);
        set->spotLight.SetActive(isReached);
        set->glitter.SetActive(isReached);
    }
}

} // namespace Orlep
