/*
 * Defines the effects of the debug dialog and the message that a pressed row sends. DebugView
 * walks the range from startEffect to endEffect and makes a row for each number in it, and
 * DebugModal chooses the action by the effect. Enum, names, labels and the modal's switch must
 * therefore be extended together.
 */
#pragma once

#include "game/Data/EnumName.h"

#include <array>

#include <map>

namespace Orlep {

namespace DebugEntity {

// The values run without a gap from 0, which lets the view turn a counter into an effect by a
// cast. Their order is the order of the rows. Empty and End only mark the bounds and get no row,
// so a new effect belongs between them.
enum class Effect {
    Empty,
    ActiveAd,
    SetFreeCoin,
    SetStamina,
    RecoverStamina,
    StaminaInfinite,
    SetStoryPoint,
    Facility,
    Stock,
    StreakBonus,
    SupportItem,
    SupportInfinite,
    ActiveItem,
    NoLimitCustomer,
    SetStoryProgress,
    SetCollection,
    SetStage,
    SetBonusStage,
    ResetOnlyBonusStage,
    SetChallenge,
    SetConsecutiveWins,
    EnableTestStage,
    PlayInformation,
    SetSeason,
    SetBarriar,
    ResetTutorial,
    ActiveCutin,
    ActiveBalloon,
    ChangeDaily,
    TestViewSaveError,
    PuzzleStageClear,
    PuzzleStageFail,
    End
};

// The parameter serves only to pick the overload for this enum. Each name stands at the position
// of its value, as "SetFreeCoin" does at 2, so a new effect must be inserted at the same place in
// both lists.
constexpr auto MemberNames(Effect) {
    return std::to_array<std::string_view>({"Empty",
                                            "ActiveAd",
                                            "SetFreeCoin",
                                            "SetStamina",
                                            "RecoverStamina",
                                            "StaminaInfinite",
                                            "SetStoryPoint",
                                            "Facility",
                                            "Stock",
                                            "StreakBonus",
                                            "SupportItem",
                                            "SupportInfinite",
                                            "ActiveItem",
                                            "NoLimitCustomer",
                                            "SetStoryProgress",
                                            "SetCollection",
                                            "SetStage",
                                            "SetBonusStage",
                                            "ResetOnlyBonusStage",
                                            "SetChallenge",
                                            "SetConsecutiveWins",
                                            "EnableTestStage",
                                            "PlayInformation",
                                            "SetSeason",
                                            "SetBarriar",
                                            "ResetTutorial",
                                            "ActiveCutin",
                                            "ActiveBalloon",
                                            "ChangeDaily",
                                            "TestViewSaveError",
                                            "PuzzleStageClear",
                                            "PuzzleStageFail",
                                            "End"});
}

// Both bounds are inclusive: Empty is 0 and End is 32, so the rows run from 1 to 31.
inline constexpr int startEffect = static_cast<int>(Effect::Empty) + 1;
inline constexpr int endEffect = static_cast<int>(Effect::End) - 1;

/// One press of a row.
struct EffectData {
    // Only SetStoryProgress, for the episode, and SetSeason, for the seconds, use value2.
    Effect effect = Effect::Empty;
    int value1 = 0;
    int value2 = 0;
};

/// The rows' labels in Japanese. Other languages show the effect's name.
const std::map<Effect, std::string_view>& textJp();

} // namespace DebugEntity

} // namespace Orlep
