#pragma once

// Both kinds of bundle share one stock ledger, so their numbers must not overlap.

namespace Orlep {

/// Bundles that cost coins or are given away.
enum class LogBundleId {
    BundleItemHammer = 1001,
    BundleItemBowandarrow = 1002,
    BundleItemFireworks = 1003,
    BundleItemShuffle = 1004,
    BundleItemRocket = 1005,
    BundleItemBomb = 1006,
    BundleItemRainbow = 1007,
    BundleLife = 1008,
    BundleContinue1 = 1009,
    BundleContinue2 = 1010,
    BundleContinue3 = 1011,
    BundleLifeUnrecover = 1012,
    BundleFreeCoin = 1013,
    BundleRewardLife = 1016,
    BundleRewardRocket = 1017,
    BundleRewardBomb = 1018,
    BundleRewardRainbow = 1019,
    BundleRewardMove3 = 1020,
    BundleRewardSeason = 1021,
    BundleRewardBarrier = 1022,
    BundleContinue4 = 1023,
    BundleContinue5 = 1024,
    BundleBalloon = 1025,
};

/// Bundles that have a price in money.
enum class LogStoreBundleId {
    BundleCoin1 = 1,
    BundleCoin2 = 2,
    BundleCoin3 = 3,
    BundleCoin4 = 4,
    BundleCoin5 = 5,
    BundleCoin6 = 6,
    BundleCoin7 = 7,
    BundleAdErase = 8,
    BundleLife2 = 9,
    BundleLife4 = 10,
    BundleAdSkip = 11,
    BundlePackA = 12,
    BundlePackB = 13,
    BundlePackC = 14,
    BundlePackBeginner = 15,
    BundlePackKing = 16,
    BundlePackMini1 = 17,
    BundlePackMini2 = 18,
    BundleCat = 20,
    BundleDaruma = 21,
    BundlePackLucky = 22,
    BundlePackMini3 = 23,
};

/// Whether a limited stock comes back when the game day changes.
enum class LogStockResetType { None = 0, Daily = 1 };

} // namespace Orlep
