#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the root scope: remote configuration and push messaging, which start once in a process.
void RegisterRootServices(Engine::Container& root);

/// For every scene: texts and fonts.
void RegisterSceneServices(Engine::Container& scope);

} // namespace Orlep
