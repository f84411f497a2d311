#pragma once

namespace Engine {
class Container;
}

namespace Orlep {

/// For the title, whose settings show the coins.
void RegisterCoinDetail(Engine::Container& scope);

/// For the game scene: the shop, the timed offers, the item sale and the dialogs that follow a purchase.
void RegisterShop(Engine::Container& scope);

} // namespace Orlep
