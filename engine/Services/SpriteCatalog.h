#pragma once

#include "engine/Core/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IAssets;

/// One picture of an atlas.
struct SpriteInfo {
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    std::string name;
    std::string page;  ///< The asset path of the atlas page.
    std::string atlas; ///< The atlas's name.
    Rect rect;         ///< In page pixels, from the top left.
    Vec2 size;         ///< In reference pixels.
    Border border;     ///< The nine-slice margins, in reference pixels.
    Vec2 pivot;        ///< 0 to 1, from the bottom left.
};

/// Every sprite by name, from "sprites.json". The records stay where they are for as long as the catalogue lives.
class SpriteCatalog {
public:
    explicit SpriteCatalog(const IAssets& assets);

    /// Null when there is no such sprite.
    const SpriteInfo* Find(std::string_view name) const;

    /// Throws AssetError when there is no such sprite.
    const SpriteInfo& Get(std::string_view name) const;

    /// Sorted by name.
    std::vector<const SpriteInfo*> InAtlas(std::string_view atlas) const;
    /// Every sprite, sorted by name.
    std::vector<const SpriteInfo*> All() const;

private:
    std::map<std::string, SpriteInfo, std::less<>> m_Sprites;
};

} // namespace Engine
