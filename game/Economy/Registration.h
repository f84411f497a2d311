#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the root scope: the catalogue, the prices, the shop's record, and the offer masters and presents of the login.
void RegisterEconomy(Engine::Container& root);

/// For the game scene's scope: purchases, timed offers and the granting of presents.
void RegisterPurchases(Engine::Container& scope);

} // namespace Orlep
