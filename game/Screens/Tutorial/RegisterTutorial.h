#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the game scene: the picture tutorials and the introductions of the obstacles.
void RegisterTutorial(Engine::Container& scope);

} // namespace Orlep
