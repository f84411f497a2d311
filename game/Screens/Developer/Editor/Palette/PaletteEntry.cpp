/*
 * Builds the list of pieces that the palette offers, starting from the limits of each gimmick.
 * EntryOf fills in what follows from the type, and the helpers then make variants by shape, colour
 * or hp. All fixes the order: random, standard pieces, items, then gimmicks.
 */
#include "game/Screens/Developer/Editor/Palette/PaletteEntry.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/PieceClass.h"
#include "game/Puzzle/Stage/GimmickLimits.h"

namespace Orlep::Editor {

using namespace Puzzle;

namespace {

using Entries = std::vector<PaletteEntry>;

PaletteEntry EntryOf(PieceType type) {
    PaletteEntry entry{.name = NameOf(type), .data = {}};
    entry.data.pieceType = type;
    // The result is used unchecked, so each type passed in must have a piece class.
    entry.data.pieceLayer = PieceClass::Find(type)->layer;
    // Types without limits keep the default size and hp range.
    if (const GimmickLimits* limits = GimmickLimits::Find(type)) {
        entry.data.size = limits->size;
        entry.hpMin = limits->minHp;
        entry.hpMax = limits->maxHp;
    }
    return entry;
}

void AddTreasures(Entries& entries) {
    for (const TreasureShape& shape : TreasureShape::All()) {
        PaletteEntry& entry = entries.emplace_back(EntryOf(PieceType::TreasureParent));
        entry.name = entry.data.treasureViewName = shape.imageName;
        // Replaces the size from the limits, since each shape has its own.
        entry.data.size = shape.size;
    }
}

void AddEachColour(Entries& entries, const GimmickLimits& limits) {
    for (const PieceType colour : StandardPieceTypes) {
        if (!limits.AllowsColour(colour)) continue;
        PaletteEntry& entry = entries.emplace_back(EntryOf(limits.type));
        entry.name += "_" + NameOf(colour);
        entry.data.subType = colour;
    }
}

/// For the kinds whose clicks choose the group instead.
void AddEachHp(Entries& entries, const GimmickLimits& limits) {
    for (int hp = limits.minHp; hp <= limits.maxHp; ++hp) {
        PaletteEntry& entry = entries.emplace_back(EntryOf(limits.type));
        entry.name += "_" + std::to_string(hp);
        // Pins the range to one value. Limits of 1 to 3 give three entries, ending in "_1", "_2"
        // and "_3".
        entry.hpMin = entry.hpMax = hp;
    }
}

void AddGimmick(Entries& entries, const GimmickLimits& limits) {
    // The order of the cases matters. Treasures vary by shape, whatever their colour rule. A kind
    // that cannot go without a colour is split by colour, even if it is connected, and only then
    // are connected kinds split by hp.
    if (limits.type == PieceType::TreasureParent)
        AddTreasures(entries);
    else if (!limits.AllowsColour(PieceType::Empty))
        AddEachColour(entries, limits);
    else if (PieceClass::Find(limits.type)->family == PieceFamily::Connected)
        AddEachHp(entries, limits);
    else
        entries.push_back(EntryOf(limits.type));
}

} // namespace

Entries PaletteEntry::All() {
    using enum PieceType;
    Entries entries{EntryOf(Random)};
    for (const PieceType type : StandardPieceTypes) entries.push_back(EntryOf(type));
    for (const PieceType type : {Missile, RocketV, RocketH, Bomb, Rainbow}) entries.push_back(EntryOf(type));
    for (const GimmickLimits& limits : GimmickLimits::All()) AddGimmick(entries, limits);
    return entries;
}

} // namespace Orlep::Editor
