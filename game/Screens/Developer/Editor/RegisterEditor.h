#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// Builds the stage editor's layout, and registers its page and panels. The scene adds the puzzle for test play.
void RegisterEditor(Engine::Container& scope);

} // namespace Orlep
