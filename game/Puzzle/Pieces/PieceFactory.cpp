/*
 * Makes pieces from one table, whose rows give a kind's maker function, the values that a stage
 * author may set, and the hit points for play. The methods that need a row throw for a kind
 * without one, while HasClass and CanCreateInPlay answer false. The two Create methods differ in
 * the source of the values: the row for play, the selection for a stage. Initialize is not called
 * here and is left to the caller.
 */
#include "game/Puzzle/Pieces/PieceFactory.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Pieces/BubblePiece.h"
#include "game/Puzzle/Pieces/ConnectedPieces.h"
#include "game/Puzzle/Pieces/GeneratorPiece.h"
#include "game/Puzzle/Pieces/GimmickPieces.h"
#include "game/Puzzle/Pieces/ItemPieces.h"
#include "game/Puzzle/Pieces/PlainPieces.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;

/// What a kind takes from the editor's selection, besides the id of its group and a treasure's picture.
enum class Authored { Nothing, Hp, HpAndColour };

/// In place of the hit points of a kind that cannot appear during play.
constexpr int Refused = -1;

// The hit points in hpInPlay are applied by Create(PieceType) alone. A piece from CreateDefault
// keeps those of its constructor, and one from a selection takes the author's number if the row
// allows it.
struct PieceFactoryEntry {
    PieceType type;
    PiecePtr (*make)();
    Authored authored;
    int hpInPlay;
};

// Takes the constructor's arguments as template arguments, so that each instance is a function
// without parameters and fits the make pointer. Make<StandardPiece, Piece01> and
// Make<StandardPiece, Piece02> are two functions for one class.
template <typename Class, auto... Arguments>
PiecePtr Make() {
    return std::make_shared<Class>(Arguments...);
}

// The order of the rows does not matter, since the lookup compares types, but a second row for the
// same kind would never be reached. PieceType::None has no row, so the factory refuses it although
// PieceClass knows it. An egg that appears during play has 4 hit points, while one in a stage has
// the number that its author chose.
constexpr PieceFactoryEntry Entries[] = {
    {Empty, Make<EmptyPiece>, Authored::Nothing, 0},
    {Random, Make<RandomPiece>, Authored::Nothing, 0},
    {Piece01, Make<StandardPiece, Piece01>, Authored::Nothing, 1},
    {Piece02, Make<StandardPiece, Piece02>, Authored::Nothing, 1},
    {Piece03, Make<StandardPiece, Piece03>, Authored::Nothing, 1},
    {Piece04, Make<StandardPiece, Piece04>, Authored::Nothing, 1},
    {Piece05, Make<StandardPiece, Piece05>, Authored::Nothing, 1},
    {Piece06, Make<StandardPiece, Piece06>, Authored::Nothing, 1},
    {Missile, Make<MissilePiece>, Authored::Nothing, 1},
    {RocketV, Make<RocketVerticalPiece>, Authored::Nothing, 1},
    {RocketH, Make<RocketHorizontalPiece>, Authored::Nothing, 1},
    {Bomb, Make<BombPiece>, Authored::Nothing, 1},
    {Rainbow, Make<RainbowPiece>, Authored::Nothing, 1},
    {Grass, Make<GrassPiece>, Authored::Hp, 3},
    {RiceCracker, Make<RiceCrackerPiece>, Authored::Hp, 1},
    {TreasureParent, Make<TreasureParentPiece>, Authored::Nothing, Refused},
    {TreasureChild, Make<TreasureChildPiece>, Authored::Nothing, Refused},
    {Wall, Make<WallPiece>, Authored::Hp, Refused},
    {Ice, Make<IcePiece>, Authored::Hp, Refused},
    {Rope, Make<RopePiece>, Authored::Hp, Refused},
    {Curtain, Make<CurtainPiece>, Authored::HpAndColour, Refused},
    {Post, Make<PostPiece>, Authored::Nothing, Refused},
    {Daruma, Make<DarumaPiece>, Authored::Nothing, 1},
    {Kite, Make<KitePiece>, Authored::Nothing, 1},
    {Egg, Make<EggPiece>, Authored::Hp, 4},
    {CardboardAll, Make<CardboardAllPiece>, Authored::Hp, Refused},
    {Cardboard, Make<CardboardPiece>, Authored::HpAndColour, Refused},
    {Stone, Make<StonePiece>, Authored::Hp, Refused},
    {Pig, Make<PigPiece>, Authored::Hp, 2},
    {Bubble, Make<BubblePiece>, Authored::Nothing, 1},
    {Generator, Make<GeneratorPiece>, Authored::HpAndColour, Refused},
    {FoodCan, Make<FoodCanPiece>, Authored::Hp, 3},
    {Capsule, Make<CapsulePiece>, Authored::Hp, 2},
    {Pot, Make<PotPiece>, Authored::Hp, 1},
    {BonusCoin, Make<BonusCoinPiece>, Authored::Hp, 1},
    {Teacup, Make<TeacupPiece>, Authored::Hp, Refused},
    {Fossil, Make<FossilPiece>, Authored::Hp, Refused},
    {MixParent, Make<MixParentPiece>, Authored::HpAndColour, Refused},
    {MixChild, Make<MixChildPiece>, Authored::Nothing, Refused},
    {MixAllParent, Make<MixAllParentPiece>, Authored::Nothing, Refused},
    {MixAllChild, Make<MixAllChildPiece>, Authored::Nothing, Refused},
    {CupboardParent, Make<CupboardParentPiece>, Authored::Hp, Refused},
    {CupboardChild, Make<CupboardChildPiece>, Authored::Nothing, Refused},
    {VaultParent, Make<VaultParentPiece>, Authored::Hp, Refused},
    {VaultChild, Make<VaultChildPiece>, Authored::Nothing, Refused},
    {FenceParent, Make<FenceParentPiece>, Authored::Hp, Refused},
    {FenceChild, Make<FenceChildPiece>, Authored::Nothing, Refused},
    {LanternParent, Make<LanternParentPiece>, Authored::HpAndColour, Refused},
    {LanternChild, Make<LanternChildPiece>, Authored::Nothing, Refused},
};

const PieceFactoryEntry* FindEntry(PieceType type) {
    const auto* entry = std::ranges::find(Entries, type, &PieceFactoryEntry::type);
    return entry == std::end(Entries) ? nullptr : entry;
}

const PieceFactoryEntry& EntryOf(PieceType type) {
    const PieceFactoryEntry* entry = FindEntry(type);
    if (!entry) throw std::domain_error(Describe("型 {0} はサポートされていません", type));
    return *entry;
}

} // namespace

const PieceClass& PieceFactory::GetClassType(PieceType type) {
    // EntryOf comes first so that a kind without a row throws, before the result of Find is
    // dereferenced.
    return *PieceClass::Find(EntryOf(type).type);
}

PiecePtr PieceFactory::Create(PieceType type) {
    const PieceFactoryEntry& entry = EntryOf(type);
    // Checked before make, so nothing is built for a refused kind: an egg passes, a wall throws.
    if (entry.hpInPlay == Refused) throw std::invalid_argument(Describe("{0}は途中で生成出来ません", type));
    PiecePtr piece = entry.make();
    piece->SetHp(entry.hpInPlay);
    return piece;
}

// Does not look at hpInPlay, so a kind that is refused during play, such as a wall, can still be
// placed by a stage. A value that the row does not allow is ignored, and the constructor's stays.
PiecePtr PieceFactory::Create(const SelectPieceData& selection) {
    const PieceFactoryEntry& entry = EntryOf(selection.pieceType);
    PiecePtr piece = entry.make();
    // Only a generator is capped here: a number above GeneratorPiece::HpMax becomes HpMax, whereas
    // another kind takes the selection's number as it is.
    if (entry.authored != Authored::Nothing)
        piece->SetHp(entry.type == Generator ? std::min(selection.hp, GeneratorPiece::HpMax) : selection.hp);
    if (entry.authored == Authored::HpAndColour) piece->SetSubType(selection.subType);
    // Depends on the piece's class and not on the row, so even a kind marked Nothing, such as a
    // fence's child, gets the id of its group.
    if (auto* grouped = piece->As<GroupedPiece>()) grouped->SetParentId(selection.id);
    if (auto* treasure = piece->As<TreasureParentPiece>()) treasure->SetImageName(selection.treasureViewName);
    return piece;
}

PiecePtr PieceFactory::CreateDefault(PieceType type) {
    return EntryOf(type).make();
}

bool PieceFactory::HasClass(PieceType type) {
    return FindEntry(type) != nullptr;
}

bool PieceFactory::CanCreateInPlay(PieceType type) {
    // HasClass has to be asked first, because EntryOf throws for a kind without a row.
    return HasClass(type) && EntryOf(type).hpInPlay != Refused;
}

} // namespace Orlep::Puzzle
