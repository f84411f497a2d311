#pragma once

namespace Orlep {

/// The shop's tabs.
enum class ShopType { Coin, Recommend, Bargain };

/// The tab on which the shop opens. Set it, then push ModalIndex::Shop.
class IShopRepository {
public:
    virtual ~IShopRepository() = default;

    virtual ShopType defaultTab() const = 0;
    virtual void SetDefaultTab(ShopType tab) = 0;
};

} // namespace Orlep
