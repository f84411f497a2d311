#pragma once

#include "engine/Core/Log.h"
#include "tools/Drive/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace Orlep {

/// A log that keeps the errors alone, as a benchmark's game writes them.
struct ErrorLog : Engine::ILog {
    void Write(Engine::LogLevel level, std::string_view text) override {
        if (level == Engine::LogLevel::Error) errors.emplace_back(text);
    }

    std::vector<std::string> errors;
};

/// A figure from a game that logged an error is no figure of the game: the benchmark is reported as failed, with the
/// first error, in place of its figures. Tells whether it was, for a loop over the state to break off, as it must.
inline bool FailOnLoggedError(benchmark::State& state, const std::vector<std::string>& errors) {
    if (errors.empty()) return false;
    state.SkipWithError(("The game logged an error: " + errors.front()).c_str());
    return true;
}

inline bool FailOnLoggedError(benchmark::State& state, HeadlessGame& game) {
    return FailOnLoggedError(state, game.log().errors());
}

} // namespace Orlep
