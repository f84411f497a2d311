#pragma once

namespace Orlep {

/// One identifier for each page. The framework's "no page" is -1, not Empty.
enum class MenuIndex {
    Empty = 0,
    Splash = 1,
    Title = 2,
    Game = 3,
    Puzzle = 4,
    PuzzleEditor = 5,
    CandyStore = 6,
    Interstitial = 7,
    RewardMovie = 8,
};

} // namespace Orlep
