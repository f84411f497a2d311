#pragma once

#include "engine/Core/Task.h"
#include "game/Data/LogIds.h"

namespace Engine {
class SpriteGraphic;
}

namespace Orlep {

/// The pattern behind a bundle of many items.
enum class ShopBgType { None, Pattern1, Pattern2, Pattern3, Pattern4, Pattern5, Pattern6 };

/// Puts the shop's pictures into images.
class IShopIconLoader {
public:
    virtual ~IShopIconLoader() = default;

    /// Fails when the pictures cannot be had.
    virtual Engine::Task<> PreLoad() = 0;
    virtual void Load(Engine::SpriteGraphic& image, LogItemId itemId, int amount) = 0;
    virtual void LoadBg(Engine::SpriteGraphic& image, ShopBgType bgType) = 0;
};

} // namespace Orlep
