#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orlep {

/// Adds without wrapping round: a balance stops at the ends of the 32-bit range.
constexpr int AddSaturated(int a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

/// The player's wallet and progress counters.
struct PlayerData {
    static constexpr int s_DefaultStaminaMax = 3;

    int paidCoin = 0; ///< Spent before the free coins.
    int freeCoin = 0;
    int storyPoint = 0;
    int stageNum = 1; ///< The next normal stage.
    int bonusNum = 1; ///< The next bonus stage.
    int streakNum = 0;
    int consecutiveWins = 0;
    bool enableBarrier = false;
    bool isTaskNew = true;
    bool canViewContinueAd = false;
    int playCountForCurrentStage = 0;
    int continueCountByCoinForCurrentPuzzlePlay = 0;
    int paidStageStarts = 0; ///< The number of the last charge of a stage that was paid: its start or an item.
    /// The number of the last charge of a stage that has ended, cleared or given up. A stage's file whose start is no
    /// later was left over by a kill after the end was saved, and is never resumed.
    int endedStageStarts = 0;

    // What the headers show, which trails the totals while a gain flies in. Not saved.
    int coinViewNum = 0;
    int spViewNum = 0;

    int totalCoin() const { return AddSaturated(paidCoin, freeCoin); }
    int staminaMax() const { return s_DefaultStaminaMax; }

    // No balance falls below 0. A payment that cannot be met changes nothing and returns false.
    void AddPaidCoin(int coin);
    void AddFreeCoin(int coin);
    bool Pay(int price);
    bool PayWithFreeCoins(int price);
    void UseStoryPoints(int num);

    void UpdateView() {
        coinViewNum = totalCoin();
        spViewNum = storyPoint;
    }
};

/// The numbers of a PlayerData, cut to what the headers have room for.
struct PlayerViewData {
    static constexpr int s_CoinViewMax = 999999;
    static constexpr int s_SpViewMax = 9999;

    int stageNum = 0;
    int coin = 0;
    int storyPoint = 0;
    int consecutiveWins = 0;

    static PlayerViewData Of(const PlayerData& player) {
        return {.stageNum = player.stageNum,
                .coin = std::min(player.coinViewNum, s_CoinViewMax),
                .storyPoint = std::min(player.spViewNum, s_SpViewMax),
                .consecutiveWins = std::max(player.consecutiveWins, 0)};
    }

    bool operator==(const PlayerViewData&) const = default;
};

} // namespace Orlep
