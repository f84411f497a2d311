#include "tools/Stages/Pacing.h"

#include <algorithm>
#include <cmath>

namespace Orlep::Stages {

namespace {

/// Every fifth stage is hard.
constexpr int WaveLength = 5;

} // namespace

Band BandOf(int stageId, DifficultyLevel level) {
    if (level == DifficultyLevel::Bonus) return {1, 1};
    if (stageId <= LastGentleStage) return {0.90, 1};
    if (level == DifficultyLevel::SuperHard) return {0.12, 0.30};
    if (level == DifficultyLevel::Hard) return {0.30, 0.55};
    return {0.55, 0.90};
}

double AimOf(int stageId, DifficultyLevel level) {
    constexpr double GentleAim = 0.99;
    constexpr std::array<double, WaveLength> Wave = {0.68, 0.82, 0.77, 0.72, 0.67};
    if (stageId <= LastGentleStage) return GentleAim;
    if (level == DifficultyLevel::Normal) return Wave.at(static_cast<std::size_t>(stageId % WaveLength));
    const Band band = BandOf(stageId, level);
    return (band.low + band.high) / 2;
}

DifficultyLevel LevelOf(int stageId) {
    // The hardest stages come twice as often in the second half, and never just before a bonus stage.
    constexpr int Halfway = 500;
    constexpr int Offset = 10;
    const int period = stageId > Halfway ? StagesPerBonus : 2 * StagesPerBonus;
    if (stageId > BonusIdBase) return DifficultyLevel::Bonus;
    if (stageId % period == Offset || stageId % Halfway == 0) return DifficultyLevel::SuperHard;
    return stageId % WaveLength == 0 ? DifficultyLevel::Hard : DifficultyLevel::Normal;
}

int ChooseMoves(const Trial& trial, int stageId, DifficultyLevel level) {
    const auto miss = [&](int moves) { return std::abs(trial.WinRate(moves) - AimOf(stageId, level)); };
    int best = FewestMoves;
    for (int moves = FewestMoves; moves <= MostMoves; ++moves)
        if (miss(moves) < miss(best)) best = moves;

    // A newcomer is not yet as sharp as the bot.
    constexpr int NewcomersMoves = 5;
    return stageId <= LastGentleStage ? std::min(best + NewcomersMoves, MostMoves) : best;
}

} // namespace Orlep::Stages
