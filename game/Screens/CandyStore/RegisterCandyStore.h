#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the game scene. The store's simulation is ticked, and should come after everything else that is.
void RegisterCandyStore(Engine::Container& scope);

} // namespace Orlep
