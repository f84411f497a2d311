#pragma once

namespace Orlep {

/// The items that a player can bring into a stage, at its start or with a continue.
enum class SupportItemId { Rocket, Bomb, Rainbow };

} // namespace Orlep
