/*
 * Remembers in memory which tab the shop opens on, Recommend until another one is set.
 */
#pragma once

#include "game/Screens/Common/IShopRepository.h"

namespace Orlep {

class ShopRepository final : public IShopRepository {
public:
    ShopType defaultTab() const override { return m_DefaultTab; }
    void SetDefaultTab(ShopType tab) override { m_DefaultTab = tab; }

private:
    ShopType m_DefaultTab = ShopType::Recommend;
};

} // namespace Orlep
