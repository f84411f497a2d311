#pragma once

#include "tools/Bake/Wave.h"

namespace Bake {

/// One stroke of a synthesiser voice. Times are in seconds and pitches in hertz.
struct Stroke {
    std::string voice;
    double start = 0;
    double length = 0;
    double fromPitch = 0;
    double toPitch = 0;
    double gain = 1;
    double attack = 0.002;
    double vibrato = 0;   ///< As a share of the pitch.
    double sharpness = 1; ///< The Q of the filter that gives noise its pitch.
};

/// One sound effect of a `.sfx` file. `docs/sound.md` describes the form.
struct Recipe {
    std::string name;
    std::string text; ///< Its lines, without comments.
    double decibels = 0;
    std::vector<Stroke> strokes;
};

/// Throws on a broken line, with its number.
std::vector<Recipe> ParseRecipes(const std::string& source);

bool IsVoice(std::string_view name);

/// The strokes, mixed. The same strokes always give the same samples.
Wave Synthesise(const std::vector<Stroke>& strokes);

} // namespace Bake
