/*
 * Reads the sprite index once into a map sorted by name and hands out pointers into it. ReadSprite
 * turns each entry into a record and fills in defaults for null fields, with Numbers checking the
 * length of each list. The lookups then only search or walk the finished map.
 */
#include "engine/Services/SpriteCatalog.h"

#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Services/IAssets.h"

#include <array>

namespace Engine {

namespace {

constexpr std::string_view IndexFile = "sprites.json";

// A null list gives the defaults, which are zeros unless the caller passes others. A list of any
// other length than Count throws, so no record is filled halfway.
template <std::size_t Count>
std::array<float, Count> Numbers(const Json& list, std::array<float, Count> numbers = {}) {
    if (list.isNull()) return numbers;
    if (list.items().size() != Count) throw JsonError(Format("{0} should hold {1} numbers", list.Dump(), Count));
    std::ranges::transform(list.items(), numbers.begin(), [](const Json& item) { return item.asFloat(); });
    return numbers;
}

SpriteInfo ReadSprite(const std::string& name, const Json& json) {
    const auto [x, y, width, height] = Numbers<4>(json["rect"]);
    // The size falls back to that of the rect, so the rect must be read first: a rect of [0, 0,
    // 64, 32] with a null size gives 64 by 32.
    const auto [sizeX, sizeY] = Numbers<2>(json["size"], {width, height});
    const auto [left, top, right, bottom] = Numbers<4>(json["border"]);
    // Without a pivot, the sprite turns on its centre.
    const auto [pivotX, pivotY] = Numbers<2>(json["pivot"], {0.5f, 0.5f});
    return {.name = name,
            .page = json["page"].asString(),
            .atlas = json["atlas"].asString(),
            .rect = {x, y, width, height},
            .size = {sizeX, sizeY},
            .border = {left, top, right, bottom},
            .pivot = {pivotX, pivotY}};
}

} // namespace

SpriteCatalog::SpriteCatalog(const IAssets& assets) {
    const Json index = assets.ReadJson(IndexFile);
    for (const auto& [name, json] : index.members()) {
        try {
            m_Sprites.emplace(name, ReadSprite(name, json));
        } catch (const JsonError& error) {
            // Adds the file and the sprite's name, which the JSON error lacks. One bad entry makes
            // the whole construction fail.
            throw AssetError(Format("{0}, sprite \"{1}\": {2}", IndexFile, name, error.what()));
        }
    }
}

const SpriteInfo* SpriteCatalog::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found == m_Sprites.end() ? nullptr : &found->second;
}

const SpriteInfo& SpriteCatalog::Get(std::string_view name) const {
    if (const SpriteInfo* sprite = Find(name)) return *sprite;
    throw AssetError(Format("There is no sprite \"{0}\"", name));
}

// Walks the whole map, and gives an empty list for an unknown atlas.
std::vector<const SpriteInfo*> SpriteCatalog::InAtlas(std::string_view atlas) const {
    std::vector<const SpriteInfo*> sprites;
    for (const auto& [name, sprite] : m_Sprites) {
        if (sprite.atlas == atlas) sprites.push_back(&sprite);
    }
    return sprites;
}

std::vector<const SpriteInfo*> SpriteCatalog::All() const {
    std::vector<const SpriteInfo*> sprites;
    for (const auto& [name, sprite] : m_Sprites) sprites.push_back(&sprite);
    return sprites;
}

} // namespace Engine
