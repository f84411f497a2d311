/*
 * Derives diagonal step counts and first meetings from the recorded path without changing it.
 */
#include "game/Puzzle/Board/FallInfo.h"

#include <algorithm>

namespace Orlep::Puzzle {

int FallInfo::GetFallPathXCount() const {
    int count = 0;
    // The path (2,5), (2,4), (3,3) counts 1.
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i].x != path[i - 1].x) ++count;
    return count;
}

int FallInfo::IndexOf(PiecePosition cell) const {
    const auto found = std::ranges::find(path, cell);
    return found == path.end() ? -1 : static_cast<int>(found - path.begin());
}

} // namespace Orlep::Puzzle
