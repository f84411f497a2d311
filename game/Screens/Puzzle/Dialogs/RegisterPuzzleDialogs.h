#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the game scene: every dialog before, during and after a stage.
void RegisterPuzzleDialogs(Engine::Container& scope);

/// The pause dialog alone, for a scene that brings an IPuzzleFailed of its own.
void RegisterGameOption(Engine::Container& scope);

} // namespace Orlep
