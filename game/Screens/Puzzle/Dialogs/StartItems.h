#pragma once

#include "game/Data/BundleIds.h"
#include "game/Data/ItemStockData.h"
#include "game/Data/LogIds.h"
#include "game/Data/SupportItemId.h"

#include <array>
#include <string_view>
#include <vector>

namespace Orlep {

using SupportItemList = std::vector<SupportItemId>;

/// An item that can be brought into a stage, under each of the names by which the game knows it.
struct StartItem {
    SupportItemId id;
    std::string_view name;
    std::string_view sprite;
    LogItemId stockId;
    LogBundleId bundleId;
    int ItemStockData::* count;
    Engine::LocalTime ItemStockData::* unlimitedUntil;
};

/// In the order of SupportItemId.
inline constexpr auto StartItems = std::to_array<StartItem>({
    {SupportItemId::Rocket, "Rocket", "RocketV", LogItemId::ItemRocket, LogBundleId::BundleItemRocket,
     &ItemStockData::supportRocket, &ItemStockData::infiniteRocketLimit},
    {SupportItemId::Bomb, "Bomb", "Bomb", LogItemId::ItemBomb, LogBundleId::BundleItemBomb, &ItemStockData::supportBomb,
     &ItemStockData::infiniteBombLimit},
    {SupportItemId::Rainbow, "Rainbow", "Rainbow", LogItemId::ItemRainbow, LogBundleId::BundleItemRainbow,
     &ItemStockData::supportRainbow, &ItemStockData::infiniteRainbowLimit},
});

constexpr const StartItem& StartItemOf(SupportItemId id) {
    return StartItems.at(static_cast<std::size_t>(id));
}

} // namespace Orlep
