#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the game scene: the capsule machine.
void RegisterGacha(Engine::Container& scope);

} // namespace Orlep
