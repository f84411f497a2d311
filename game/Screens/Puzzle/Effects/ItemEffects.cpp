/*
 * Maps an item, or a pair of items, to the effect that shows it. One constant table holds the
 * layout, the staging and the strike pattern of each combination; CreateItemEffect looks a row up
 * and builds the component that its pattern calls for. The two Prepare functions walk the same
 * table, so a new row has its sounds and layout loaded ahead without further changes.
 */
#include "game/Screens/Puzzle/Effects/ItemEffects.h"

#include "engine/Scene/Layouts.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/Effects/MissileFlyEffect.h"
#include "game/Screens/Puzzle/Effects/RainbowEffect.h"
#include "game/Screens/Puzzle/Effects/StagedItemEffects.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

#include <variant>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;
using Blast = ItemBlastEffect::Pattern;
using Sweep = ItemSweepEffect::Pattern;
// Has no settings. Its presence in a row selects ItemCombineRainbowEffect, which orders its
// strikes by distance.
struct WholeBoard {};

// One row of the table. For a lone item type2 is Empty. The alternative held by the pattern
// decides the component class, and the staging is passed on to that component unchanged.
struct ItemEffectEntry {
    PieceType type1;
    PieceType type2;
    std::string_view layout;
    ItemStaging staging;
    std::variant<Blast, Sweep, WholeBoard> pattern;
};

// Sets nothing but the burst sound, so the opening and the shake keep their defaults.
constexpr ItemStaging Burst(std::string_view se) {
    return {.burstSe = se};
}

constexpr ItemStaging Tool(std::string_view windUpSe, std::string_view blowSe) {
    return {ItemOpening::WindUp, windUpSe, blowSe};
}

// Without a third argument the shake delay stays empty, and StagedItemEffect::Run then leaves the
// board still.
constexpr ItemStaging Pair(std::string_view mergeSe, std::string_view burstSe, std::optional<Seconds> shake = {}) {
    return {ItemOpening::Combine, mergeSe, burstSe, shake};
}

constexpr Sweep Cross{.alongRow = true, .alongColumn = true};
// A spread of 1 adds a line on either side of the middle one, so the cross is three rows and three
// columns wide.
constexpr Sweep WideCross{.alongRow = true, .alongColumn = true, .spread = 1};

// A pair needs a single row, since the lookup tries both orders. The three rocket pairs share one
// layout and pattern but still need a row each, because the match is on exact types. A rainbow has
// a row only with another rainbow; alone, or with a different partner, it finds nothing.
constexpr ItemEffectEntry Entries[] = {
    {RocketV, Empty, "ItemRocketVerticalEffect", Burst(SoundNameKeys::seRocketBurst), Sweep{.alongColumn = true}},
    {RocketH, Empty, "ItemRocketHorizontalEffect", Burst(SoundNameKeys::seRocketBurst), Sweep{.alongRow = true}},
    {Bomb, Empty, "ItemBombEffect", Burst(SoundNameKeys::seBombBurst), Blast{.fuse = 170ms}},
    {Missile, Empty, "ItemMissileEffect", Burst(SoundNameKeys::seMissileLeaves), Blast{}},

    {Hammer, Empty, "ItemHammerEffect", Tool(SoundNameKeys::seHammerSwing, SoundNameKeys::seHammerStrike),
     Blast{.pause = 0s}},
    {Bow, Empty, "ItemBowEffect", Tool(SoundNameKeys::seBowDraw, SoundNameKeys::seBowShoot),
     Sweep{.alongRow = true, .fromEdge = true}},
    {Fireworks, Empty, "ItemFireworksEffect", Tool(SoundNameKeys::seFireworksFuse, SoundNameKeys::seFireworksLaunch),
     Sweep{.alongColumn = true, .fromEdge = true}},

    {Bomb, Bomb, "ItemCombineBombEffect", Pair(SoundNameKeys::seBombsMerge, SoundNameKeys::seBombsBlast, 500ms),
     Blast{.fuse = 500ms}},
    {Missile, Missile, "ItemCombineMissileEffect", Pair(SoundNameKeys::seItemsMerge, SoundNameKeys::seMissileLeaves),
     Blast{}},
    {Missile, Bomb, "ItemCombineMissileBombEffect",
     Pair(SoundNameKeys::seMissileWithBomb, SoundNameKeys::seMissileLeaves), Blast{}},
    {Missile, RocketH, "ItemCombineMissileRocketHEffect",
     Pair(SoundNameKeys::seItemsMerge, SoundNameKeys::seMissileLeaves), Blast{}},
    {Missile, RocketV, "ItemCombineMissileRocketVEffect",
     Pair(SoundNameKeys::seItemsMerge, SoundNameKeys::seMissileLeaves), Blast{}},
    {RocketH, RocketV, "ItemCombineRocketEffect", Pair(SoundNameKeys::seItemsMerge, SoundNameKeys::seRocketBurst),
     Cross},
    {RocketH, RocketH, "ItemCombineRocketEffect", Pair(SoundNameKeys::seItemsMerge, SoundNameKeys::seRocketBurst),
     Cross},
    {RocketV, RocketV, "ItemCombineRocketEffect", Pair(SoundNameKeys::seItemsMerge, SoundNameKeys::seRocketBurst),
     Cross},
    {Bomb, RocketH, "ItemCombineRocketBombEffect", Pair(SoundNameKeys::seRocketWithBomb, ""), WideCross},
    {Bomb, RocketV, "ItemCombineRocketBombEffect", Pair(SoundNameKeys::seRocketWithBomb, ""), WideCross},
    {Rainbow, Rainbow, "ItemCombineRainbowEffect",
     Pair(SoundNameKeys::seRainbowsMerge, SoundNameKeys::seRainbowsBurst, 170ms), WholeBoard{}},
};

} // namespace

IItemEffect* CreateItemEffect(PieceType item, PieceType partner, Node& parent, PuzzleAudioController& audio) {
    // For RocketH with partner Missile, the first comparison fails on the row {Missile, RocketH}
    // and the swapped one matches. A lone Bomb comes with partner Empty and finds {Bomb, Empty}.
    const auto* entry = std::ranges::find_if(Entries, [&](const ItemEffectEntry& each) {
        return (each.type1 == item && each.type2 == partner) || (each.type1 == partner && each.type2 == item);
    });
    // Leaves before anything is instantiated, so a combination without a row adds no node to the
    // parent.
    if (entry == std::end(Entries)) return nullptr;

    Node& node = parent.world().Instantiate(entry->layout, parent);
    if (const auto* blast = std::get_if<Blast>(&entry->pattern))
        return &node.Add<ItemBlastEffect>(audio, entry->staging, *blast);
    if (const auto* sweep = std::get_if<Sweep>(&entry->pattern))
        return &node.Add<ItemSweepEffect>(audio, entry->staging, *sweep);
    // The variant has three alternatives. With Blast and Sweep ruled out, the row can only hold
    // WholeBoard; a fourth pattern would need its own test above, or it would end up here.
    return &node.Add<ItemCombineRainbowEffect>(audio, entry->staging);
}

void PrepareItemSounds(PuzzleAudioController& audio) {
    for (const ItemEffectEntry& entry : Entries) {
        audio.Prepare(entry.staging.openingSe);
        audio.Prepare(entry.staging.burstSe);
    }
    // A rainbow alone sweeps with an effect of its own, and a missile lands where it flies.
    audio.Prepare(SoundNameKeys::seRainbowBurst);
    audio.Prepare(SoundNameKeys::seMissileLands);
}

void PrepareItemLayouts(Engine::Layouts& layouts) {
    std::vector<std::string_view> names;
    // The names are views of the string literals in the table, so they outlive this vector.
    // Layouts shared by several rows appear more than once.
    for (const ItemEffectEntry& entry : Entries) names.push_back(entry.layout);
    layouts.Prepare(names);
    // A rainbow alone sweeps with an effect of its own, and a missile flies to where it lands.
    RainbowEffect::Prepare(layouts);
    MissileFlyEffect::Prepare(layouts);
}

} // namespace Orlep::Puzzle
