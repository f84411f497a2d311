#include "game/Screens/Puzzle/Effects/ItemEffects.h"

#include "game/Screens/Puzzle/Effects/StagedItemEffects.h"

#include <variant>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;
using Blast = ItemBlastEffect::Pattern;
using Sweep = ItemSweepEffect::Pattern;
struct WholeBoard {};

struct ItemEffectEntry {
    PieceType type1;
    PieceType type2;
    std::string_view layout;
    ItemStaging staging;
    std::variant<Blast, Sweep, WholeBoard> pattern;
};

constexpr ItemStaging Burst(std::string_view se) {
    return {.burstSe = se};
}

constexpr ItemStaging Tool(std::string_view windUpSe, std::string_view blowSe) {
    return {ItemOpening::WindUp, windUpSe, blowSe};
}

constexpr ItemStaging Pair(std::string_view mergeSe, std::string_view burstSe, std::optional<Seconds> shake = {}) {
    return {ItemOpening::Combine, mergeSe, burstSe, shake};
}

constexpr Sweep Cross{.alongRow = true, .alongColumn = true};
constexpr Sweep WideCross{.alongRow = true, .alongColumn = true, .spread = 1};

constexpr ItemEffectEntry Entries[] = {
    {RocketV, Empty, "ItemRocketVerticalEffect", Burst("PZL_009"), Sweep{.alongColumn = true}},
    {RocketH, Empty, "ItemRocketHorizontalEffect", Burst("PZL_009"), Sweep{.alongRow = true}},
    {Bomb, Empty, "ItemBombEffect", Burst("PZL_010"), Blast{.fuse = 170ms}},
    {Missile, Empty, "ItemMissileEffect", Burst("PZL_201"), Blast{}},

    {Hammer, Empty, "ItemHammerEffect", Tool("PZL_019_01", "PZL_019_02"), Blast{.pause = 0s}},
    {Bow, Empty, "ItemBowEffect", Tool("PZL_020_01", "PZL_020_02"), Sweep{.alongRow = true, .fromEdge = true}},
    {Fireworks, Empty, "ItemFireworksEffect", Tool("PZL_021_01", "PZL_021_02"),
     Sweep{.alongColumn = true, .fromEdge = true}},

    {Bomb, Bomb, "ItemCombineBombEffect", Pair("PZL_210", "PZL_108", 500ms), Blast{.fuse = 500ms}},
    {Missile, Missile, "ItemCombineMissileEffect", Pair("PZL_220", "PZL_201"), Blast{}},
    {Missile, Bomb, "ItemCombineMissileBombEffect", Pair("PZL_209", "PZL_201"), Blast{}},
    {Missile, RocketH, "ItemCombineMissileRocketHEffect", Pair("PZL_220", "PZL_201"), Blast{}},
    {Missile, RocketV, "ItemCombineMissileRocketVEffect", Pair("PZL_220", "PZL_201"), Blast{}},
    {RocketH, RocketV, "ItemCombineRocketEffect", Pair("PZL_220", "PZL_009"), Cross},
    {RocketH, RocketH, "ItemCombineRocketEffect", Pair("PZL_220", "PZL_009"), Cross},
    {RocketV, RocketV, "ItemCombineRocketEffect", Pair("PZL_220", "PZL_009"), Cross},
    {Bomb, RocketH, "ItemCombineRocketBombEffect", Pair("PZL_109", ""), WideCross},
    {Bomb, RocketV, "ItemCombineRocketBombEffect", Pair("PZL_109", ""), WideCross},
    {Rainbow, Rainbow, "ItemCombineRainbowEffect", Pair("PZL_101", "PZL_106", 170ms), WholeBoard{}},
};

} // namespace

IItemEffect* CreateItemEffect(PieceType item, PieceType partner, Node& parent, PuzzleAudioController& audio) {
    const auto* entry = std::ranges::find_if(Entries, [&](const ItemEffectEntry& each) {
        return (each.type1 == item && each.type2 == partner) || (each.type1 == partner && each.type2 == item);
    });
    if (entry == std::end(Entries)) return nullptr;

    Node& node = parent.world().Instantiate(entry->layout, parent);
    if (const auto* blast = std::get_if<Blast>(&entry->pattern))
        return &node.Add<ItemBlastEffect>(audio, entry->staging, *blast);
    if (const auto* sweep = std::get_if<Sweep>(&entry->pattern))
        return &node.Add<ItemSweepEffect>(audio, entry->staging, *sweep);
    return &node.Add<ItemCombineRainbowEffect>(audio, entry->staging);
}

} // namespace Orlep::Puzzle
