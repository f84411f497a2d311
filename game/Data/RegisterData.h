#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the root scope: the service ids, the tuning values and every master table, each read when first needed.
void RegisterData(Engine::Container& root);

} // namespace Orlep
