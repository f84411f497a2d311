#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the root scope.
void RegisterTitleCounter(Engine::Container& root);

} // namespace Orlep
