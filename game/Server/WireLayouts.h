/*
 * Fixes which members of each record go on the wire and in what order. Each LayoutOf bundles
 * references to a record's members, so the writer reads through them and the reader assigns
 * through them. The order here is the format, whatever the order in the struct. In a plain layout
 * a new member belongs at the end, where older, shorter records leave it at its default.
 */
#pragma once

#include "game/Server/CloudRecords.h"

#include <tuple>

// The members of each record, in wire order. The writer and the reader both walk these lists.

namespace Orlep::Wire {

// Ignores const, so one LayoutOf serves both the writer's const records and the reader's mutable
// ones.
template <typename T, typename Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Holds references into the record, so a layout must not outlive it. Constness is deduced per
// member, which keeps the writer from changing anything.
template <typename... Members>
struct Layout {
    // Known at compile time and sent as one byte, with 255 reserved, so a layout can have at most
    // 254 members.
    static constexpr int MemberCount = sizeof...(Members);

    explicit Layout(std::string_view recordName, Members&... recordMembers)
        : name(recordName), members(recordMembers...) {}

    // Used in error messages only and not sent, so renaming it does not touch the format.
    std::string_view name;
    std::tuple<Members&...> members;
};

/// The offset of the zone comes last, as it came after the rest, so that a record from before it reads as it did.
auto LogLayout(std::string_view name, auto& head, auto&... own) {
    // The head and the offset come from the same record as the own members. A new own member would
    // land before the offset and take its place when older records are read.
    return Layout(name, head.logId, head.logType, head.logAction, head.dateTime, own..., head.utcOffset);
}

auto LayoutOf(Is<PurchaseItem> auto& r) {
    return Layout("PurchaseItem", r.itemId, r.totalAmount);
}

auto LayoutOf(Is<ShopStockRecordData> auto& r) {
    return Layout("ShopStockRecordData", r.bundleId, r.amount, r.updateAt);
}

// Eight members in all: four from the head, then itemId, amount and totalAmount, then utcOffset.
auto LayoutOf(Is<LogItem> auto& r) {
    return LogLayout("LogItem", r, r.itemId, r.amount, r.totalAmount);
}

// The items come after the plain values, each as a record with its own member count.
auto LayoutOf(Is<LogPurchase> auto& r) {
    return LogLayout("LogPurchase", r, r.bundleId, r.amount, r.continueCount, r.remainFC, r.remainPC, r.items);
}

auto LayoutOf(Is<LogStorePurchase> auto& r) {
    return LogLayout("LogStorePurchase", r, r.storeBundleId, r.price, r.transactionId, r.timestamp, r.currencyCode,
                     r.items);
}

// Six members with a zone, five without.
auto LayoutOf(Is<LogUpdateData> auto& r) {
    return LogLayout("LogUpdateData", r, r.logDataId, r.value);
}

auto LayoutOf(Is<LogCollection> auto& r) {
    return LogLayout("LogCollection", r, r.collectionId, r.logCollectionType, r.value);
}

auto LayoutOf(Is<LogPresent> auto& r) {
    return LogLayout("LogPresent", r, r.presentId, r.logPresentType);
}

// The longest layout, with 61 members. Swapping two of the same type would raise no error, yet
// would put each value into the other's place.
auto LayoutOf(Is<UserDataDelivery> auto& r) {
    return Layout("UserDataDelivery", r.paidCoin, r.freeCoin, r.storyPoint, r.stageNum, r.streakNum,
                  r.completedTutorialIds, r.recentChallengeIds, r.stamina, r.staminaRecoverStartTime,
                  r.staminaIsInfinity, r.staminaInfintyLimit, r.staminaUnrecoverLimit, r.itemActiveHammer,
                  r.itemActiveArrow, r.itemActiveHanabi, r.itemActiveShuffle, r.itemSupportRocket, r.itemSupportBomb,
                  r.itemSupportRainbow, r.itemRocketInfinitLimit, r.itemBombInfinitLimit, r.itemRaibowInfinitLimit,
                  r.currentChapter, r.readedEpisode, r.collectedCoin, r.facilityIdList, r.customerNum, r.season,
                  r.logIdCounter, r.effectLife2, r.effectLife4, r.effectAdErase, r.effectAdSkip, r.effectCat,
                  r.effectDaruma, r.collectionGetFlags, r.collectionViewFlags, r.shopStockRecords, r.viewedEndingFlag,
                  r.playingChapterId, r.playingStoryId, r.itemSeason, r.itemBarrier, r.effectAdEraseInfinitLimit,
                  r.effectAdSkipInfinitLimit, r.itemMove3InfinitLimit, r.bargainBundleId, r.bargainLotteryTime,
                  r.bargainBuyFlag, r.recommendBundleId, r.recommendLotteryTime, r.adRewardBundleIds,
                  r.adRewardLotteryTime, r.receivedAllPresentIds, r.receivedUserPresentIds, r.bonusNum, r.newTaskFlag,
                  r.currentStagePlayCount, r.viewedCollectionComplete, r.dailyAdStamina, r.consecutiveWins);
}

// Its single member is the log list, so the bytes are a count of 1, the list's length and then the
// tagged records.
auto LayoutOf(Is<ProcessLogRequest> auto& r) {
    return Layout("ProcessLogRequest", r.logList);
}

// The upload code treats the id list and the user data as optional. Absent user data costs a
// single byte, and the members after it would still line up.
auto LayoutOf(Is<ProcessLogResponse> auto& r) {
    return Layout("ProcessLogResponse", r.resultCode, r.processedLogIdList, r.userData);
}

auto LayoutOf(Is<DeleteLogRequest> auto& r) {
    return Layout("DeleteLogRequest", r.logIdList);
}

// The dummyText counts as a member, so a full record announces 2. One that announces 1 is accepted
// too and leaves the text at its default.
auto LayoutOf(Is<DeleteAccountResponse> auto& r) {
    return Layout("DeleteAccountResponse", r.resultCode, r.dummyText);
}

auto LayoutOf(Is<DeleteLogResponse> auto& r) {
    return Layout("DeleteLogResponse", r.resultCode, r.dummyText);
}

auto LayoutOf(Is<LoadUserDataResponse> auto& r) {
    return Layout("LoadUserDataResponse", r.resultCode, r.userData);
}

auto LayoutOf(Is<LotteryStoreResponse> auto& r) {
    return Layout("LotteryStoreResponse", r.resultCode, r.bargainBundleId, r.bargainCycleStartAt, r.bargainCycleSeconds,
                  r.bargainSpanSeconds);
}

// Lists the same members as CancelMigrationRequest. The bytes do not say which message they hold,
// so the caller has to decode with the right type.
auto LayoutOf(Is<PrepareMigrationRequest> auto& r) {
    return Layout("PrepareMigrationRequest", r.userId, r.deviceId);
}

auto LayoutOf(Is<PrepareMigrationResponse> auto& r) {
    return Layout("PrepareMigrationResponse", r.resultCode, r.password, r.expirationTime);
}

// Carries the device id alone, as AliveMigration passes no player id.
auto LayoutOf(Is<AliveMigrationRequest> auto& r) {
    return Layout("AliveMigrationRequest", r.deviceId);
}

auto LayoutOf(Is<AliveMigrationResponse> auto& r) {
    return Layout("AliveMigrationResponse", r.resultCode, r.expirationTime);
}

auto LayoutOf(Is<CancelMigrationRequest> auto& r) {
    return Layout("CancelMigrationRequest", r.userId, r.deviceId);
}

auto LayoutOf(Is<CancelMigrationResponse> auto& r) {
    return Layout("CancelMigrationResponse", r.resultCode, r.dummyText);
}

// The order matches the arguments of RunMigration: user id, password, then device id.
auto LayoutOf(Is<RunMigrationRequest> auto& r) {
    return Layout("RunMigrationRequest", r.userId, r.password, r.deviceId);
}

// Like LoadUserDataResponse, a result code followed by the player's data, which travels as a
// nested record.
auto LayoutOf(Is<RunMigrationResponse> auto& r) {
    return Layout("RunMigrationResponse", r.resultCode, r.userData);
}

} // namespace Orlep::Wire
