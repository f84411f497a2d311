#pragma once

#include "game/Data/DifficultyLevel.h"
#include "tools/Stages/Trial.h"

namespace Orlep::Stages {

// How hard each stage is meant to be. A normal stage's id is its number in the order of play.

inline constexpr int FewestMoves = 15;
inline constexpr int MostMoves = 45;
/// Up to here, nearly every game is won.
inline constexpr int LastGentleStage = 20;

inline constexpr int BonusStageCount = 50;
inline constexpr int StagesPerBonus = 20;
/// A bonus stage's id is this and its number.
inline constexpr int BonusIdBase = 2000;

/// The bot's win rate on a stage lies between the two.
struct Band {
    double low;
    double high;

    bool Holds(double rate) const { return rate >= low && rate <= high; }
};

Band BandOf(int stageId, DifficultyLevel level);
/// The win rate to tune for. It falls from one hard stage to the next, so the easiest stage follows the hardest.
double AimOf(int stageId, DifficultyLevel level);
/// The label of a generated stage.
DifficultyLevel LevelOf(int stageId);

/// The number of moves with which the games of a trial come closest to the aim.
int ChooseMoves(const Trial& trial, int stageId, DifficultyLevel level);

} // namespace Orlep::Stages
