#pragma once

#include "game/Puzzle/Stage/StageData.h"

#include <memory>

/// Two stages that need no file. Each is built at its first use, and every call gives that same object.
namespace Orlep::Puzzle::PuzzleTestStageData {

/// A board full of grass, with a treasure under it.
std::shared_ptr<const StageData> testData001Grass();
/// Most kinds of obstacle side by side.
std::shared_ptr<const StageData> testData002Alpha();

} // namespace Orlep::Puzzle::PuzzleTestStageData
