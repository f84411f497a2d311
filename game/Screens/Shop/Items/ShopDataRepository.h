/*
 * Keeps the layout built by the constructor and lends it by reference, valid as long as the
 * repository lives.
 */
#pragma once

#include "game/Screens/Shop/Items/ShopData.h"

namespace Orlep {

class ShopDataRepository final : public IShopDataRepository {
public:
    ShopDataRepository();

    const std::vector<ShopData>& datas() const override { return m_Datas; }

private:
    std::vector<ShopData> m_Datas;
};

} // namespace Orlep
