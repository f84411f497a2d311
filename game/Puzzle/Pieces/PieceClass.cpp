/*
 * Builds a table of the fixed properties of the kinds at compile time, and looks kinds up in it.
 * ClassOf describes one kind, Classes calls it for each value below SupportItemStart, and Find
 * indexes the result by the enumeration's value. A null name marks a value without a class, which
 * Find turns into a null pointer. The entries are constant and last as long as the program, so
 * pointers to them can be kept.
 */
#include "game/Puzzle/Pieces/PieceClass.h"

#include <array>

namespace Orlep::Puzzle {

namespace {

using enum PieceFamily;

// Sets movable and falls, the last two fields, to false. The layer is the piece layer unless the
// kind names another, as a wall names Barrier.
constexpr PieceClass Fixed(const char* name, PieceFamily family, PieceLayer layer = PieceLayer::Piece) {
    return {name, family, layer, false, false};
}

// A treasure lies below the layer in which swaps are judged.
constexpr PieceClass Buried(const char* name, PieceFamily family) {
    return {name, family, PieceLayer::Treasure, true, false};
}

// Fields left out take the defaults of PieceClass: a missile lies in the piece layer, can be
// swapped and falls. A kind without a case here still compiles, but gets a null name from the
// default branch. Each kind in the factory's table needs a name, because GetClassType and the
// IPiece constructor dereference the result of Find.
constexpr PieceClass ClassOf(PieceType type) {
    switch (type) {
    case PieceType::None: return {"NonePiece", Placeholder};
    case PieceType::Empty: return {"EmptyPiece", Placeholder, PieceLayer::None};
    case PieceType::Random: return {"RandomPiece", Placeholder};
    case PieceType::Missile: return {"MissilePiece", Item};
    case PieceType::RocketV: return {"RocketVerticalPiece", Item};
    case PieceType::RocketH: return {"RocketHorizontalPiece", Item};
    case PieceType::Bomb: return {"BombPiece", Item};
    case PieceType::Rainbow: return {"RainbowPiece", Item};
    case PieceType::Grass: return Fixed("GrassPiece", Gimmick, PieceLayer::Hide);
    case PieceType::RiceCracker: return {"RiceCrackerPiece", Gimmick};
    case PieceType::TreasureParent: return Buried("TreasureParentPiece", Parent);
    case PieceType::TreasureChild: return Buried("TreasureChildPiece", Child);
    case PieceType::Wall: return Fixed("WallPiece", Gimmick, PieceLayer::Barrier);
    // Ice cannot be swapped but falls, so it drops along with the piece in its cell;
    // Gravity::FallInline moves both layers.
    case PieceType::Ice: return {"IcePiece", Gimmick, PieceLayer::Hold, false, true};
    case PieceType::Rope: return Fixed("RopePiece", Gimmick, PieceLayer::Hold);
    case PieceType::Curtain: return Fixed("CurtainPiece", Connected, PieceLayer::Barrier);
    case PieceType::Post: return Fixed("PostPiece", Gimmick);
    case PieceType::Daruma: return {"DarumaPiece", Gimmick};
    case PieceType::Kite: return {"KitePiece", Gimmick};
    case PieceType::Egg: return {"EggPiece", Gimmick};
    case PieceType::CardboardAll: return Fixed("CardboardAllPiece", Gimmick);
    case PieceType::Cardboard: return Fixed("CardboardPiece", Gimmick);
    case PieceType::Stone: return Fixed("StonePiece", Gimmick);
    case PieceType::Pig: return {"PigPiece", Gimmick};
    case PieceType::Bubble: return Fixed("BubblePiece", Gimmick);
    case PieceType::Generator: return Fixed("GeneratorPiece", Gimmick);
    case PieceType::FoodCan: return {"FoodCanPiece", Gimmick};
    case PieceType::Capsule: return {"CapsulePiece", Gimmick};
    case PieceType::Pot: return {"PotPiece", Gimmick};
    case PieceType::BonusCoin: return {"BonusCoinPiece", Gimmick};
    case PieceType::Teacup: return Fixed("TeacupPiece", Connected);
    case PieceType::Fossil: return Fixed("FossilPiece", Connected);
    case PieceType::MixParent: return Fixed("MixParentPiece", Parent);
    case PieceType::MixChild: return Fixed("MixChildPiece", Child);
    case PieceType::MixAllParent: return Fixed("MixAllParentPiece", Parent);
    case PieceType::MixAllChild: return Fixed("MixAllChildPiece", Child);
    case PieceType::CupboardParent: return Fixed("CupboardParentPiece", Parent);
    case PieceType::CupboardChild: return Fixed("CupboardChildPiece", Child);
    case PieceType::VaultParent: return Fixed("VaultParentPiece", Parent);
    case PieceType::VaultChild: return Fixed("VaultChildPiece", Child);
    case PieceType::FenceParent: return Fixed("FenceParentPiece", Parent);
    case PieceType::FenceChild: return Fixed("FenceChildPiece", Child);
    case PieceType::LanternParent: return Fixed("LanternParentPiece", Parent);
    case PieceType::LanternChild: return Fixed("LanternChildPiece", Child);
    // The standard kinds share one name, so the name alone does not tell them apart.
    default: return {IsStandard(type) ? "StandardPiece" : nullptr, Standard};
    }
}

constexpr auto Classes = [] {
    std::array<PieceClass, static_cast<std::size_t>(PieceType::SupportItemStart)> classes{};
    for (std::size_t i = 0; i < classes.size(); ++i) classes[i] = ClassOf(static_cast<PieceType>(i));
    return classes;
}();

} // namespace

const PieceClass* PieceClass::Find(PieceType type) {
    // A negative value would turn into a very large index, so the single bounds check refuses it
    // too.
    const auto index = static_cast<std::size_t>(type);
    return index < Classes.size() && Classes[index].name ? &Classes[index] : nullptr;
}

} // namespace Orlep::Puzzle
