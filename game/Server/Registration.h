#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the root scope: the action log, the identity file and the server controller.
void RegisterServer(Engine::Container& root);

} // namespace Orlep
