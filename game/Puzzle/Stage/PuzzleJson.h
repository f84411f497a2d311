#pragma once

#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Stage/StageData.h"

#include <string>
#include <string_view>

namespace Orlep::Puzzle {

// The JSON of stage files and of the suspend file, as docs/stage-rules.md describes it. A reader raises an error
// that names the place of the fault; what it accepts may still not be loadable (StageValidator.h).

enum class JsonStyle {
    /// Every key of every piece, indented: what the stage editor writes.
    Indented,
    /// The same on one line.
    OneLine,
    /// One line, and only what building a board reads: a tenth of the size.
    Compact,
};

StageData ReadStage(std::string_view json);
std::string WriteStage(const StageData& stage, JsonStyle style = JsonStyle::Indented);

/// Each key that is present replaces what the puzzle holds. The targets must be.
void ReadPuzzle(std::string_view json, PuzzleData& puzzle);
std::string WritePuzzle(const PuzzleData& puzzle, JsonStyle style = JsonStyle::OneLine);

} // namespace Orlep::Puzzle
