#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the title and the game: the notice about the back end, and account deletion.
void RegisterAccount(Engine::Container& scope);

/// For the title: moving an account between devices.
void RegisterHandover(Engine::Container& scope);

} // namespace Orlep
