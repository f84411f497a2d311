#pragma once

#include "engine/Core/Random.h"
#include "tools/Stages/Sketch.h"

#include <optional>

namespace Orlep::Stages {

/// What a generated stage is to be about.
struct Brief {
    /// Its place in the order of play.
    int stageNum = 0;
    /// Null for a bonus stage, which is about coins.
    const Obstacle* lead = nullptr;
    /// What may join the lead.
    std::vector<const Obstacle*> company;
};

/// One try at a sketch: a shape, a motif for the lead, and up to two other obstacles that surround it, lie under or
/// over it, or have a motif of their own. None when the chosen drawings do not go together.
std::optional<Sketch> Compose(const Brief& brief, const Drawings& drawings, Engine::Random& random);

} // namespace Orlep::Stages
