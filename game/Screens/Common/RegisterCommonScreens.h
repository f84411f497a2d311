#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For every scene: what all screens share, and the dialogs that any of them may open.
void RegisterCommonScreens(Engine::Container& scope);

} // namespace Orlep
