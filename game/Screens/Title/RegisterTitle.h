#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the root scope.
void RegisterTitleCounter(Engine::Container& root);

/// For the title scene: its two pages, the house advertisement, and its own save manager and task controller.
void RegisterTitle(Engine::Container& scope);

} // namespace Orlep
