#pragma once

#include "tools/Bake/Wave.h"

namespace Bake {

/// The time from the first bar line of an ABC score to its last. The score has one metre and one tempo, writes its
/// repeats out and ends every bar with a plain `|`. Voices of different lengths are an error.
double ScoreSeconds(const std::string& abc);

/// Plays an ABC file with the General MIDI sound font, in stereo, until the last note has died away.
Wave Perform(const Path& abcFile, const Cache& cache);

} // namespace Bake
