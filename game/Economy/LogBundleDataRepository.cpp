/*
 * Builds the fixed catalogue of coin bundles and store bundles when the repository is constructed.
 * Small helper functions turn one table row into a full record: items become a count or a period,
 * limits become a stock with its reset type, and text keys and product ids are derived from short
 * names. The purchase manager later finds a record by its id, takes price and limit from it and
 * grants its items in the order written here, so changing a row changes what the game sells.
 */
#include "game/Economy/LogBundleDataRepository.h"

#include <chrono>

namespace Orlep {
namespace {

using namespace std::chrono_literals;
using enum LogItemId;

// Prefix of the product ids, so "coin_600" becomes "com.example.orlep.coin_600".
constexpr const char* ApplicationId = "com.example.orlep";
constexpr const char* NoCatchPhrase = "None";

// Stock and reset type travel together, so that a row cannot name one and forget the other.
struct Limit {
    int stock;
    LogStockResetType resetType;
};

// With a stock of 0, CountPurchase returns early and nothing is recorded for the bundle.
constexpr Limit Unlimited{0, LogStockResetType::None};
// One purchase with no reset type, used for the lasting effects and for packs offered a single
// time.
constexpr Limit Once{1, LogStockResetType::None};
// The same stock as Once, but with a daily reset.
constexpr Limit OnceADay{1, LogStockResetType::Daily};

using Items = std::vector<LogBundleItemData>;

// Leaves the duration at 0, so isDurationEffect() is false for the item.
LogBundleItemData Count(LogItemId id, int amount) {
    return {.logItemId = id, .amount = amount};
}

// Takes any chrono duration that converts to seconds without loss, so rows can say 7min or 24h,
// stored as 420 and 86400. The amount stays 0, which is harmless because Give reads only the
// duration for timed items.
LogBundleItemData Period(LogItemId id, std::chrono::seconds duration) {
    return {.logItemId = id, .duration = static_cast<int>(duration.count())};
}

// Fills the part shared by both kinds of bundle. The description key is the name key with "_DESC"
// added, as in "OPT_NAME_HAMMER" and "OPT_NAME_HAMMER_DESC", so a new name key needs a matching
// text for its description. The discount is not set and stays 0.
BundleData Bundle(int price, Limit limit, const std::string& nameKey, const char* commercialKey, Items items) {
    return {.price = price,
            .stock = limit.stock,
            .resetType = limit.resetType,
            .nameKey = nameKey,
            .descriptionKey = nameKey + "_DESC",
            .commercialKey = commercialKey,
            .itemList = std::move(items)};
}

// Coin bundles have no catch-phrase, so the placeholder key is filled in here. The braces set the
// base part first and then the id.
LogBundleData Coin(LogBundleId id, int price, Limit limit, const char* nameKey, Items items) {
    return {Bundle(price, limit, nameKey, NoCatchPhrase, std::move(items)), id};
}

// The price is 0 because a store bundle is paid for in money. The product is the short name only;
// the prefix is added here and must not be repeated in a row.
LogStoreBundleData Store(LogStoreBundleId id, const char* product, Limit limit, const char* nameKey,
                         const char* commercialKey, Items items) {
    return {Bundle(0, limit, nameKey, commercialKey, std::move(items)), id, std::string(ApplicationId) + "." + product};
}

// The life bundle and the continues have empty item lists: buying them takes the coins and grants
// nothing through AddItems, so the effect is up to the caller. Bundles with a price of 0 are gifts
// and rewards. Of these, the free coins are held back by a daily limit, while the others rely on
// the code that hands them out.
std::vector<LogBundleData> CoinBundles() {
    using enum LogBundleId;
    // Find returns the first row with a matching id, so a second row with the same id would never
    // be reached. The continues cost 900, 1900, 2900, 3900 and 4900. The purchase manager goes on
    // from the last one in steps of 1000, so the sixth costs 5900; a new price for the fifth
    // shifts all later ones.
    return {
        Coin(BundleItemHammer, 1900, Unlimited, "OPT_NAME_HAMMER", {Count(ItemHammer, 3)}),
        Coin(BundleItemBowandarrow, 3900, Unlimited, "OPT_NAME_ARROW", {Count(ItemBowandarrow, 3)}),
        Coin(BundleItemFireworks, 3900, Unlimited, "OPT_NAME_FIREWORKS", {Count(ItemFireworks, 3)}),
        Coin(BundleItemShuffle, 1900, Unlimited, "OPT_NAME_LOTTERY", {Count(ItemShuffle, 3)}),
        Coin(BundleItemRocket, 900, Unlimited, "OPT_NAME_ROCKET", {Count(ItemRocket, 3)}),
        Coin(BundleItemBomb, 1500, Unlimited, "OPT_NAME_BOMB", {Count(ItemBomb, 3)}),
        Coin(BundleItemRainbow, 1900, Unlimited, "OPT_NAME_RAINBOW", {Count(ItemRainbow, 3)}),
        Coin(BundleLife, 900, Unlimited, "OPT_NAME_COIN_LIFE", {}),
        Coin(BundleContinue1, 900, Unlimited, "OPT_NAME_COIN_CONTINUE", {}),
        Coin(BundleContinue2, 1900, Unlimited, "OPT_NAME_COIN_CONTINUE", {}),
        Coin(BundleContinue3, 2900, Unlimited, "OPT_NAME_COIN_CONTINUE", {}),
        Coin(BundleLifeUnrecover, 0, Unlimited, "OPT_NAME_LIFE_UNRECOVER", {Period(SubscriptionLifeUnrecover, 24h)}),
        Coin(BundleFreeCoin, 0, OnceADay, "OPT_NAME_COIN", {Count(FreeCoin, 50)}),
        Coin(BundleRewardLife, 0, Unlimited, "OPT_NAME_CUTIN_LIFE_INF", {Period(SubscriptionLifeInfinity, 7min)}),
        Coin(BundleRewardRocket, 0, Unlimited, "OPT_NAME_CUTIN_ROCKET_INF", {Period(SubscriptionRocketInfinity, 7min)}),
        Coin(BundleRewardBomb, 0, Unlimited, "OPT_NAME_CUTIN_BOMB_INF", {Period(SubscriptionBombInfinity, 7min)}),
        Coin(BundleRewardRainbow, 0, Unlimited, "OPT_NAME_CUTIN_RAINBOW_INF",
             {Period(SubscriptionRainbowInfinity, 7min)}),
        Coin(BundleRewardMove3, 0, Unlimited, "OPT_NAME_CUTIN_MOVE", {Period(SubscriptionMove3, 3min)}),
        Coin(BundleRewardSeason, 0, Unlimited, "OPT_NAME_CUTIN_SEASON", {Count(ItemSeason, 1)}),
        Coin(BundleRewardBarrier, 0, Unlimited, "OPT_NAME_CUTIN_BARRIER", {Count(ItemBarrier, 1)}),
        Coin(BundleContinue4, 3900, Unlimited, "OPT_NAME_COIN_CONTINUE", {}),
        Coin(BundleContinue5, 4900, Unlimited, "OPT_NAME_COIN_CONTINUE", {}),
        Coin(BundleBalloon, 0, Unlimited, "OPT_NAME_COIN", {Count(FreeCoin, 200)}),
    };
}

// In the seven coin bundles the number in the product name is the sum of paid and free coins:
// "coin_1300" holds 1200 + 100 and "coin_60000" holds 36000 + 24000. The two kinds are separate
// items because the wallet and the log keep them apart. Apart from these bundles, only
// BundlePackMini1 contains paid coins; coins in the other packs are free ones.
std::vector<LogStoreBundleData> StoreBundles() {
    using enum LogStoreBundleId;
    // Bundles with a lasting effect are limited to one purchase and name the effect first, so it
    // is granted before the extras. The timed items in the packs are stored in seconds, such as
    // 1800 for 30min and 43200 for 12h. A new row also needs an entry in the link table of
    // LogBundleUtility, which gives the bundle its server name.
    return {
        Store(BundleCoin1, "coin_600", Unlimited, "OPT_SHOP_COIN_NO1", NoCatchPhrase, {Count(PaidCoin, 600)}),
        Store(BundleCoin2, "coin_1300", Unlimited, "OPT_SHOP_COIN_NO2", NoCatchPhrase,
              {Count(PaidCoin, 1200), Count(FreeCoin, 100)}),
        Store(BundleCoin3, "coin_6000", Unlimited, "OPT_SHOP_COIN_NO3", NoCatchPhrase,
              {Count(PaidCoin, 5200), Count(FreeCoin, 800)}),
        Store(BundleCoin4, "coin_12000", Unlimited, "OPT_SHOP_COIN_NO4", NoCatchPhrase,
              {Count(PaidCoin, 10000), Count(FreeCoin, 2000)}),
        Store(BundleCoin5, "coin_30000", Unlimited, "OPT_SHOP_COIN_NO5", NoCatchPhrase,
              {Count(PaidCoin, 20000), Count(FreeCoin, 10000)}),
        Store(BundleCoin6, "coin_60000", Unlimited, "OPT_SHOP_COIN_NO6", NoCatchPhrase,
              {Count(PaidCoin, 36000), Count(FreeCoin, 24000)}),
        Store(BundleCoin7, "coin_120000", Unlimited, "OPT_SHOP_COIN_NO7", NoCatchPhrase,
              {Count(PaidCoin, 60000), Count(FreeCoin, 60000)}),
        Store(BundleAdErase, "noad_pack", Once, "OPT_NAME_REMOVE_AD", "OPT_CM_BUNDLE_SMOOTH_PLAY",
              {Count(EffectAdErase, 1), Count(FreeCoin, 2000), Count(ItemHammer, 2), Count(ItemBowandarrow, 2),
               Count(ItemFireworks, 2), Count(ItemShuffle, 2)}),
        Store(BundleLife2, "heart2_pack", Once, "OPT_NAME_HEART_TWO", "OPT_CM_BUNDLE_LIFE_UP",
              {Count(EffectLife2, 1), Count(FreeCoin, 1200)}),
        Store(BundleLife4, "heart4_pack", Once, "OPT_NAME_HEART_FOUR", "OPT_CM_BUNDLE_LIFE_UP",
              {Count(EffectLife4, 1), Count(FreeCoin, 2400)}),
        Store(BundleAdSkip, "ad_breaker_pack", Once, "OPT_NAME_AD_SKIP", "OPT_CM_BUNDLE_SMOOTH_PLAY",
              {Count(EffectAdSkip, 1), Count(FreeCoin, 4000), Count(ItemHammer, 2), Count(ItemBowandarrow, 2),
               Count(ItemFireworks, 2), Count(ItemShuffle, 2)}),
        Store(BundleCat, "lucky_cat_pack", Once, "OPT_NAME_CAT", "OPT_CM_BUNDLE_BIG_COMER",
              {Count(EffectCat, 1), Count(FreeCoin, 1200)}),
        Store(BundleDaruma, "daruma_pack", Once, "OPT_NAME_DARUMA", "OPT_CM_BUNDLE_QUICK_CHARGE",
              {Count(EffectDaruma, 1), Count(FreeCoin, 1200)}),
        Store(BundlePackA, "otegoro_pack", Unlimited, "OPT_ITEMBUNDLE_BASIC", "OPT_CM_BUNDLE_VALUE_SET",
              {Count(FreeCoin, 2000), Count(ItemHammer, 1), Count(ItemBowandarrow, 1), Count(ItemFireworks, 1),
               Count(ItemShuffle, 1), Period(SubscriptionRocketInfinity, 30min),
               Period(SubscriptionBombInfinity, 30min), Period(SubscriptionRainbowInfinity, 30min),
               Period(SubscriptionAdErase, 30min)}),
        Store(BundlePackB, "joren_pack", Unlimited, "OPT_ITEMBUNDLE_PLUS", "OPT_CM_BUNDLE_VALUE_SET",
              {Count(FreeCoin, 4000), Count(ItemHammer, 2), Count(ItemBowandarrow, 2), Count(ItemFireworks, 2),
               Count(ItemShuffle, 2), Period(SubscriptionRocketInfinity, 1h), Period(SubscriptionBombInfinity, 1h),
               Period(SubscriptionRainbowInfinity, 1h), Period(SubscriptionAdErase, 1h)}),
        Store(BundlePackC, "otonagai_pack", Unlimited, "OPT_ITEMBUNDLE_PRO", "OPT_CM_BUNDLE_VALUE_SET",
              {Count(FreeCoin, 20000), Count(ItemHammer, 5), Count(ItemBowandarrow, 5), Count(ItemFireworks, 5),
               Count(ItemShuffle, 5), Period(SubscriptionRocketInfinity, 12h), Period(SubscriptionBombInfinity, 12h),
               Period(SubscriptionRainbowInfinity, 12h), Period(SubscriptionAdErase, 12h)}),
        Store(BundlePackBeginner, "beginner_pack", Once, "OPT_ITEMBUNDLE_BEGINNER", "OPT_CM_BUNDLE_BADGE_BEGINNER",
              {Count(FreeCoin, 1000), Count(ItemHammer, 1), Count(ItemBowandarrow, 1), Count(ItemFireworks, 1),
               Count(ItemShuffle, 1), Period(SubscriptionRocketInfinity, 10min),
               Period(SubscriptionBombInfinity, 10min), Period(SubscriptionRainbowInfinity, 10min),
               Period(SubscriptionAdErase, 10min)}),
        Store(BundlePackKing, "yokozuna_pack", Once, "OPT_ITEMBUNDLE_KING", "OPT_CM_BUNDLE_EX_SALE",
              {Count(FreeCoin, 40000), Count(ItemHammer, 15), Count(ItemBowandarrow, 15), Count(ItemFireworks, 15),
               Count(ItemShuffle, 15), Period(SubscriptionRocketInfinity, 24h), Period(SubscriptionBombInfinity, 24h),
               Period(SubscriptionRainbowInfinity, 24h), Period(SubscriptionLifeInfinity, 12h),
               Period(SubscriptionAdErase, 24h)}),
        Store(BundlePackLucky, "lucky_bag", OnceADay, "OPT_ITEMBUNDLE_LUCKY", "OPT_CM_BUNDLE_EX_SALE",
              {Count(FreeCoin, 2000), Count(ItemHammer, 1), Count(ItemBowandarrow, 1), Count(ItemFireworks, 1),
               Count(ItemShuffle, 1), Period(SubscriptionLifeInfinity, 1h), Period(SubscriptionAdErase, 1h)}),
        Store(BundlePackMini1, "coin_pack", OnceADay, "OPT_ITEMBUNDLE_MINI_A", "OPT_CM_BUNDLE_ONE_PER_DAY",
              {Count(PaidCoin, 1200), Count(FreeCoin, 300), Period(SubscriptionLifeInfinity, 15min),
               Period(SubscriptionAdErase, 15min)}),
        Store(BundlePackMini2, "item_pack", OnceADay, "OPT_ITEMBUNDLE_MINI_B", "OPT_CM_BUNDLE_ONE_PER_DAY",
              {Count(ItemRocket, 2), Count(ItemBomb, 2), Count(ItemRainbow, 2), Period(SubscriptionLifeInfinity, 15min),
               Period(SubscriptionAdErase, 15min)}),
        Store(BundlePackMini3, "support_pack", OnceADay, "OPT_ITEMBUNDLE_MINI_C", "OPT_CM_BUNDLE_ONE_PER_DAY",
              {Count(ItemHammer, 2), Count(ItemBowandarrow, 2), Count(ItemFireworks, 2), Count(ItemShuffle, 2),
               Period(SubscriptionLifeInfinity, 15min), Period(SubscriptionAdErase, 15min)}),
    };
}

} // namespace

// Both lists are filled once and not touched again. Find hands out pointers into them, so they
// must not grow or be replaced while a caller may still hold such a pointer.
LogBundleDataRepository::LogBundleDataRepository() : m_Bundles(CoinBundles()), m_StoreBundles(StoreBundles()) {}

} // namespace Orlep
