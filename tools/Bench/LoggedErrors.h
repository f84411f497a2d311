#pragma once

#include "tools/Drive/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Orlep {

/// A figure from a game that logged an error is no figure of the game: the benchmark is reported as failed, with the
/// first error, in place of its figures.
inline void FailOnLoggedError(benchmark::State& state, HeadlessGame& game) {
    if (const auto& errors = game.log().errors(); !errors.empty())
        state.SkipWithError(("The game logged an error: " + errors.front()).c_str());
}

} // namespace Orlep
