#pragma once

#include "game/Data/LogIds.h"
#include "game/Screens/Shop/Items/ShopData.h"

#include <string_view>

/// The pictures of the atlas "ShopIconAtlas". The renderer loads its pages when they are first drawn.
namespace Orlep::ShopIconLoader {

/// More coins make a bigger heap.
std::string_view GetSpriteName(LogItemId itemId, int amount);
std::string GetBgName(ShopItemData::BgType bgType);

} // namespace Orlep::ShopIconLoader
