#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the game scene: everything that holds a part of the player's state.
void RegisterPlayer(Engine::Container& scope);

/// For the title, which shows the coins and nothing else.
void RegisterTitlePlayer(Engine::Container& scope);

/// For the developer scenes, which play stages without a player.
void RegisterMockPlayer(Engine::Container& scope);

} // namespace Orlep
