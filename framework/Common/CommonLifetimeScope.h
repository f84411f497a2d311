#pragma once

#include "engine/Core/Container.h"

namespace Corvane::CommonLifetimeScope {

/// What outlives the scenes: the logger, the cipher, the music and its channels, and the scene transition.
void ConfigureApp(Engine::Container& root);

/// What every scene has: its frame of anchors, the view loader, masks, back key, audio player and state machines.
void Configure(Engine::Container& scene);

/// The curtain between the store and the puzzle, for the scene that has both.
void AddPuzzleTransition(Engine::Container& scene);

} // namespace Corvane::CommonLifetimeScope
