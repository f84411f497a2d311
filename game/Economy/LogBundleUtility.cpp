/*
 * Translates between the bundle ids used in the game and the names the server knows them by. Two
 * constant tables hold the pairs, one for coin bundles and one for store bundles, and the
 * functions pass the fitting table to the shared lookups in ServerNames. There is no other state,
 * so the calls can come in any order.
 */
#include "game/Economy/LogBundleUtility.h"

#include "game/Server/ServerNames.h"

namespace Orlep::LogBundleUtility {
namespace {

// One row of a link table. Being a template, it keeps the two id types apart, so a store bundle id
// cannot slip into the coin table.
template <typename Id>
struct LinkData {
    Id clientId;
    // A view of a string literal, which lives as long as the program.
    std::string_view serverId;
};

// Has a row for each bundle in CoinBundles(). Names are not always the plain id in capitals:
// BundleRewardMove3 is "BUNDLE_REWARD_MOVE_3", so they have to be written out.
constexpr LinkData<LogBundleId> Links[] = {
    {LogBundleId::BundleItemHammer, "BUNDLE_ITEM_HAMMER"},
    {LogBundleId::BundleItemBowandarrow, "BUNDLE_ITEM_BOWANDARROW"},
    {LogBundleId::BundleItemFireworks, "BUNDLE_ITEM_FIREWORKS"},
    {LogBundleId::BundleItemShuffle, "BUNDLE_ITEM_SHUFFLE"},
    {LogBundleId::BundleItemRocket, "BUNDLE_ITEM_ROCKET"},
    {LogBundleId::BundleItemBomb, "BUNDLE_ITEM_BOMB"},
    {LogBundleId::BundleItemRainbow, "BUNDLE_ITEM_RAINBOW"},
    {LogBundleId::BundleLife, "BUNDLE_LIFE"},
    {LogBundleId::BundleContinue1, "BUNDLE_CONTINUE1"},
    {LogBundleId::BundleContinue2, "BUNDLE_CONTINUE2"},
    {LogBundleId::BundleContinue3, "BUNDLE_CONTINUE3"},
    {LogBundleId::BundleLifeUnrecover, "BUNDLE_LIFE_UNRECOVER"},
    {LogBundleId::BundleFreeCoin, "BUNDLE_FREE_COIN"},
    {LogBundleId::BundleRewardLife, "BUNDLE_REWARD_LIFE"},
    {LogBundleId::BundleRewardRocket, "BUNDLE_REWARD_ROCKET"},
    {LogBundleId::BundleRewardBomb, "BUNDLE_REWARD_BOMB"},
    {LogBundleId::BundleRewardRainbow, "BUNDLE_REWARD_RAINBOW"},
    {LogBundleId::BundleRewardMove3, "BUNDLE_REWARD_MOVE_3"},
    {LogBundleId::BundleRewardSeason, "BUNDLE_REWARD_SEASON"},
    {LogBundleId::BundleRewardBarrier, "BUNDLE_REWARD_BARRIER"},
    {LogBundleId::BundleContinue4, "BUNDLE_CONTINUE4"},
    {LogBundleId::BundleContinue5, "BUNDLE_CONTINUE5"},
    {LogBundleId::BundleBalloon, "BUNDLE_BALLOON"},
};

// The counterpart for StoreBundles(). Underscores before numbers vary here too, as in
// "BUNDLE_COIN1" and "BUNDLE_LIFE_2".
constexpr LinkData<LogStoreBundleId> StoreLinks[] = {
    {LogStoreBundleId::BundleCoin1, "BUNDLE_COIN1"},
    {LogStoreBundleId::BundleCoin2, "BUNDLE_COIN2"},
    {LogStoreBundleId::BundleCoin3, "BUNDLE_COIN3"},
    {LogStoreBundleId::BundleCoin4, "BUNDLE_COIN4"},
    {LogStoreBundleId::BundleCoin5, "BUNDLE_COIN5"},
    {LogStoreBundleId::BundleCoin6, "BUNDLE_COIN6"},
    {LogStoreBundleId::BundleCoin7, "BUNDLE_COIN7"},
    {LogStoreBundleId::BundleAdErase, "BUNDLE_AD_ERASE"},
    {LogStoreBundleId::BundleLife2, "BUNDLE_LIFE_2"},
    {LogStoreBundleId::BundleLife4, "BUNDLE_LIFE_4"},
    {LogStoreBundleId::BundleAdSkip, "BUNDLE_AD_SKIP"},
    {LogStoreBundleId::BundleCat, "BUNDLE_CAT"},
    {LogStoreBundleId::BundleDaruma, "BUNDLE_DARUMA"},
    {LogStoreBundleId::BundlePackA, "BUNDLE_PACK_A"},
    {LogStoreBundleId::BundlePackB, "BUNDLE_PACK_B"},
    {LogStoreBundleId::BundlePackC, "BUNDLE_PACK_C"},
    {LogStoreBundleId::BundlePackBeginner, "BUNDLE_PACK_BEGINNER"},
    {LogStoreBundleId::BundlePackKing, "BUNDLE_PACK_KING"},
    {LogStoreBundleId::BundlePackLucky, "BUNDLE_PACK_LUCKY"},
    {LogStoreBundleId::BundlePackMini1, "BUNDLE_PACK_MINI_1"},
    {LogStoreBundleId::BundlePackMini2, "BUNDLE_PACK_MINI_2"},
    {LogStoreBundleId::BundlePackMini3, "BUNDLE_PACK_MINI_3"},
};

} // namespace

// Copies the view into a string that the caller owns.
std::string GetServerId(LogBundleId id) {
    return std::string(ServerNames::RowOfClientId(Links, id).serverId);
}

LogBundleId GetClientId(std::string_view serverId) {
    return ServerNames::RowOfServerId(Links, serverId).clientId;
}

std::vector<std::string> GetAllServerId() {
    return ServerNames::AllServerIds(Links);
}

std::vector<LogBundleId> GetAllClientId() {
    return ServerNames::AllClientIds(Links);
}

// This is the name for the server, such as "BUNDLE_COIN1", and not the product id in storeId,
// which ends in "coin_600" for the same bundle. The price list is searched by the server name.
std::string GetStoreServerId(LogStoreBundleId id) {
    return std::string(ServerNames::RowOfClientId(StoreLinks, id).serverId);
}

LogStoreBundleId GetStoreClientId(std::string_view serverId) {
    return ServerNames::RowOfServerId(StoreLinks, serverId).clientId;
}

std::vector<std::string> GetAllStoreServerId() {
    return ServerNames::AllServerIds(StoreLinks);
}

std::vector<LogStoreBundleId> GetAllStoreClientId() {
    return ServerNames::AllClientIds(StoreLinks);
}

} // namespace Orlep::LogBundleUtility
