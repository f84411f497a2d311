/*
 * Works out the next continue's offer from the player's counters and the tuning parameters. Price
 * and items follow the continues already bought, while the extra moves follow the plays of the
 * stage, counted in steps whose length depends on the difficulty.
 */
#include "game/Screens/Puzzle/Dialogs/Failed/ContinueOffer.h"

namespace Orlep {

namespace {

std::vector<SupportItemId> ContinueItems(int continuesBought) {
    using enum SupportItemId;
    switch (std::max(continuesBought, 0)) {
    case 0: return {};
    case 1: return {Rocket};
    case 2: return {Rocket, Bomb};
    case 3: return {Rainbow, Bomb};
    default: return {Rainbow, Rainbow};
    }
}

int AttemptsForMoreMoves(DifficultyLevel level, IParameter& parameter) {
    switch (level) {
    case DifficultyLevel::Hard: return parameter.playCountForAddContinueMoveH;
    case DifficultyLevel::SuperHard: return parameter.playCountForAddContinueMoveSH;
    default: return parameter.playCountForAddContinueMoveN;
    }
}

} // namespace

PuzzleFailedViewData MakeContinueOffer(const PlayerData& player, DifficultyLevel level, IParameter& parameter) {
    const int bought = player.continueCountByCoinForCurrentPuzzlePlay;
    const int attempts = AttemptsForMoreMoves(level, parameter);
    // Only whole steps count: 7 plays with a step of 3 give a growth of 2. A step of zero turns
    // the growth off and keeps the division from failing.
    const int growth = attempts == 0 ? 0 : player.playCountForCurrentStage / attempts;
    // The price's product is taken in 64 bits, so it does not overflow before it is added to the
    // base.
    return {
        .level = level,
        .coinCost = AddSaturated(parameter.coinCostBase, std::int64_t{parameter.coinCostAdd} * bought),
        .canViewAd = player.canViewContinueAd,
        .moveBaseCoin = parameter.coinContinueMoveBase,
        .moveAddCoin = parameter.coinContinueMoveAdd * growth,
        .moveBaseAd = parameter.adContinueMoveBase,
        .moveAddAd = parameter.adContinueMoveAdd * growth,
        .coinContinueItems = ContinueItems(bought),
        .streakId = player.streakNum,
        .isBarrier = player.enableBarrier,
    };
}

} // namespace Orlep
