#pragma once

namespace Orlep {

struct Options;

/// Plays the game in a window until it is quit. Throws, with a message for the player, when it cannot go on.
void PlayInWindow(const Options& options);

} // namespace Orlep
