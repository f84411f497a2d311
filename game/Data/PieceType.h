/*
 * Numbers the kinds of piece and sorts them into groups by their place in the enum. The group
 * tests compare against the first and last kinds or the separators, and MemberNames uses the value
 * as an index, so the order of the members carries meaning for both. A kind added to the enum
 * needs its name at the same place in the table, and its position decides which test accepts it.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Orlep {

/// Every kind of piece. The members that end in Start or Max are no kinds: they separate the groups.
/// Files may hold the values, so new kinds never go in between.
enum class PieceType {
    // Being 0, this is what a value-initialized PieceType holds. None, Empty and Random lie before
    // the first group, so none of the tests below accepts them.
    None,
    Empty,
    Random,
    Piece01,
    Piece02,
    Piece03,
    Piece04,
    Piece05,
    Piece06,
    StandardPieceMax,
    ItemStart,
    Missile,
    RocketV,
    RocketH,
    Bomb,
    Rainbow,
    // Closes the item group and opens the gimmick group, which has no start marker of its own.
    ItemMax,
    Grass,
    RiceCracker,
    TreasureParent,
    TreasureChild,
    Wall,
    Ice,
    Rope,
    Curtain,
    Post,
    Daruma,
    Kite,
    Egg,
    CardboardAll,
    Cardboard,
    Stone,
    Pig,
    Bubble,
    Generator,
    FoodCan,
    Capsule,
    Pot,
    BonusCoin,
    Teacup,
    Fossil,
    MixParent,
    MixChild,
    MixAllParent,
    MixAllChild,
    CupboardParent,
    CupboardChild,
    VaultParent,
    VaultChild,
    FenceParent,
    FenceChild,
    LanternParent,
    LanternChild,
    // Likewise does double duty: it ends the gimmicks and starts the support items.
    SupportItemStart,
    Hammer,
    Bow,
    Fireworks,
    Shuffle,
    SupportItemMax,
};

/// The members' names, indexed by value, as the stage files spell them.
inline std::span<const std::string_view> MemberNames(PieceType) {
    // Static storage keeps the returned span valid after the call. The entries must follow the
    // enum one for one, separators included: Bomb has the value 14, so its name is names[14], and
    // leaving one out would shift each later name by one. The argument's value is unused; its type
    // picks the overload.
    static constexpr std::string_view names[] = {"None",          "Empty",
                                                 "Random",        "Piece01",
                                                 "Piece02",       "Piece03",
                                                 "Piece04",       "Piece05",
                                                 "Piece06",       "StandardPieceMax",
                                                 "ItemStart",     "Missile",
                                                 "RocketV",       "RocketH",
                                                 "Bomb",          "Rainbow",
                                                 "ItemMax",       "Grass",
                                                 "RiceCracker",   "TreasureParent",
                                                 "TreasureChild", "Wall",
                                                 "Ice",           "Rope",
                                                 "Curtain",       "Post",
                                                 "Daruma",        "Kite",
                                                 "Egg",           "CardboardAll",
                                                 "Cardboard",     "Stone",
                                                 "Pig",           "Bubble",
                                                 "Generator",     "FoodCan",
                                                 "Capsule",       "Pot",
                                                 "BonusCoin",     "Teacup",
                                                 "Fossil",        "MixParent",
                                                 "MixChild",      "MixAllParent",
                                                 "MixAllChild",   "CupboardParent",
                                                 "CupboardChild", "VaultParent",
                                                 "VaultChild",    "FenceParent",
                                                 "FenceChild",    "LanternParent",
                                                 "LanternChild",  "SupportItemStart",
                                                 "Hammer",        "Bow",
                                                 "Fireworks",     "Shuffle",
                                                 "SupportItemMax"};
    return names;
}

/// The six kinds that match.
inline constexpr std::array StandardPieceTypes = {PieceType::Piece01, PieceType::Piece02, PieceType::Piece03,
                                                  PieceType::Piece04, PieceType::Piece05, PieceType::Piece06};

/// The tools of the item bar, in its order.
inline constexpr std::array SupportItemTypes = {PieceType::Hammer, PieceType::Bow, PieceType::Fireworks,
                                                PieceType::Shuffle};

// Compares with the end kinds themselves, so both bounds are inclusive, unlike the separator tests
// below.
constexpr bool IsStandard(PieceType type) {
    return type >= PieceType::Piece01 && type <= PieceType::Piece06;
}

/// A missile, a rocket, a bomb or a rainbow.
constexpr bool IsItem(PieceType type) {
    return type > PieceType::ItemStart && type < PieceType::ItemMax;
}

// Holds from Grass to LanternChild, which takes in the Parent and Child members as well as Daruma
// and Kite.
constexpr bool IsGimmick(PieceType type) {
    return type > PieceType::ItemMax && type < PieceType::SupportItemStart;
}

// Accepts the same four kinds that SupportItemTypes lists; a missile or a bomb is an IsItem kind
// instead.
constexpr bool IsSupportItem(PieceType type) {
    return type > PieceType::SupportItemStart && type < PieceType::SupportItemMax;
}

/// Collected by bringing it down to the bottom of its column; nothing damages it.
constexpr bool LeavesAtBottom(PieceType type) {
    return type == PieceType::Daruma || type == PieceType::Kite;
}

} // namespace Orlep
