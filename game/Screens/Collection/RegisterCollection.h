#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the game scene: the collection book, its details and its celebration.
void RegisterCollection(Engine::Container& scope);

} // namespace Orlep
