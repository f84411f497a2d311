#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// The puzzle page with its rules and views, for every scene that has a board. The scene adds the suspend file
/// (IPuzzleSaveDataManager), the transition, and the dialogs that the page opens.
void RegisterPuzzle(Engine::Container& scope);

} // namespace Orlep
