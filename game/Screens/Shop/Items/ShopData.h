#pragma once

#include "game/Screens/Common/IShopRepository.h"

#include <string>

#include <vector>

namespace Orlep {

/// One row of the shop's fixed layout.
struct ShopItemData {
    /// A bundle priced in coins, one priced in money, or a section's heading.
    enum class ItemType { Free, Paid, Label };
    enum class LabelType { None, Red, Blue };
    enum class HeaderType { None, Red, Blue };
    enum class BgType { None, Pattern1, Pattern2, Pattern3, Pattern4, Pattern5, Pattern6 };
    /// Who keeps the row company.
    enum class LivelyType { None, Tobeli, Granma };

    /// The bundle's server name.
    std::string bundleId;
    ItemType itemType = ItemType::Paid;
    std::string labelKey;
    LabelType labelType = LabelType::None;
    HeaderType headerType = HeaderType::None;
    BgType bgType = BgType::None;
    LivelyType livelyType = LivelyType::None;
};

struct ShopData {
    ShopType shopType;
    std::vector<ShopItemData> itemDatas;
};

/// Which bundles the shop shows, and how. The bargains are no tab: their rows only dress the timed offers.
class IShopDataRepository {
public:
    virtual ~IShopDataRepository() = default;
    virtual const std::vector<ShopData>& datas() const = 0;
};

/// What a row reports when one of its buttons is pressed.
struct ShopItemBuyParameter {
    std::string bundleId;
    ShopType shopType{};
    ShopItemData::ItemType itemType{};
};

} // namespace Orlep
