#pragma once

#include <memory>
#include <string_view>

namespace Engine {
class Container;
}

namespace Orlep {

/// Registers what lives as long as the app, beside the engine's services.
void RegisterApp(Engine::Container& root);

/// Builds the named scene's scope below the root and starts it. Throws when there is no such scene.
std::unique_ptr<Engine::Container> StartScene(Engine::Container& root, std::string_view name);

} // namespace Orlep
