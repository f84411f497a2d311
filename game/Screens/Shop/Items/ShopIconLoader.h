#pragma once

#include "engine/Core/Owner.h"
#include "game/Data/LogIds.h"
#include "game/Screens/Common/IShopIconLoader.h"
#include "game/Screens/Shop/Items/ShopData.h"

#include <string_view>

namespace Engine {
class IPictures;
class SpriteCatalog;
} // namespace Engine

namespace Orlep {

/// The pictures of the atlas "ShopIconAtlas", and which of them shows an item.
class ShopIconLoader final : public IShopIconLoader, public Engine::Owner {
public:
    ShopIconLoader(Engine::FrameLoop& loop, const Engine::SpriteCatalog& sprites, Engine::IPictures& pictures)
        : Owner(loop), m_Sprites(sprites), m_Pictures(pictures) {}

    Engine::Task<> PreLoad() override;

    /// More coins make a bigger heap.
    static std::string_view GetSpriteName(LogItemId itemId, int amount);
    static std::string GetBgName(ShopItemData::BgType bgType);

private:
    const Engine::SpriteCatalog& m_Sprites;
    Engine::IPictures& m_Pictures;
};

} // namespace Orlep
