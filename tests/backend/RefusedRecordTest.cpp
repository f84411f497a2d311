#include "tests/backend/BackendFixture.h"

#include <gmock/gmock.h>

namespace Orlep::Backend {
namespace {

using enum LogItemId;
using enum LogAction;

/// A game that holds coins which the back end refused, and plays on with them: its totals from then on hold coins
/// that the back end's copy does not.
struct RefusedRecordTest : BackendTest {
    ILogDataManager& log = player.actionLog();
    Device newcomer{path, 2};

    RefusedRecordTest() {
        newcomer.LogIn();
        // 2,000 coins that nothing gave.
        log.AppendGetItem(FreeCoin, 2'000, 3'000, Shop);
    }

    UserDataDelivery HandOver() {
        const std::string password = player.Await(player.server().PrepareMigration()).result->password.value();
        return newcomer.Await(newcomer.server().RunMigration(player.ids().playerId, password, std::string(64, 'a')))
            .result->userData.value();
    }

    static auto Holdings(const UserDataDelivery& copy) {
        return std::tuple(copy.freeCoin, copy.itemSupportRocket, copy.itemActiveHammer);
    }
};

TEST_F(RefusedRecordTest, TheRecordsAfterItAreHeldToTheirOwnGainsAndAHandoverCarriesThem) {
    log.AppendGetItem(FreeCoin, 84, 3'084, PuzzleReward);
    // Hammers for 1,900 coins, of the 1,084 that the back end knows of.
    log.AppendPurchaseItem(LogBundleId::BundleItemHammer, 1, 0, 1'184, 0, {{ItemHammer, 6}}, Shop);
    log.AppendPurchaseItem(LogBundleId::BundleItemRocket, 1, 0, 284, 0, {{ItemRocket, 6}}, Shop);
    log.AppendConsumeItem(ItemHammer, 1, 5, PuzzleConsume);
    player.Upload();
    EXPECT_EQ(log.GetRefusedLogListCopy().size(), 2U) << "the coins from nowhere and what they bought";

    // The clear's coins and the rockets, less the hammer used; neither the refused coins nor the hammers they bought.
    const UserDataDelivery moved = HandOver();
    EXPECT_EQ(Holdings(moved), std::tuple(184, 6, 2));

    // The new device plays on from the copy that it took.
    newcomer.LogIn();
    newcomer.actionLog().AppendGetItem(FreeCoin, 84, 268, PuzzleReward);
    EXPECT_EQ(newcomer.Upload().result->resultCode, ProcessLogResultCode::OK);
    EXPECT_EQ(newcomer.Copy().freeCoin, 268);
}

TEST_F(RefusedRecordTest, WhatARefusedRecordSaysTheGameHoldsGainsNothing) {
    const auto clear = [](int id, int total) {
        return LogItem{{id, LogType::GetItem, PuzzleReward, "2026-06-15T03:00:00Z"}, FreeCoin, 84, total};
    };
    // All its coins spent on what is not for sale.
    EXPECT_EQ(player
                  .Send({LogPurchase{
                      {1, LogType::PurchaseItem, Shop, "2026-06-15T03:00:00Z"}, LogBundleId{9999}, 1, 0, 0, 0, {}}})
                  .resultCode,
              ProcessLogResultCode::RuleBroken);
    EXPECT_EQ(player.Send({clear(2, 84)}).resultCode, ProcessLogResultCode::OK);
    EXPECT_EQ(player.Copy().freeCoin, 1'084);
    // The coins that it said were spent, back with the next clear.
    EXPECT_EQ(player.Send({clear(3, 1'168)}).resultCode, ProcessLogResultCode::RuleBroken);
    EXPECT_EQ(player.Copy().freeCoin, 1'084);
}

TEST_F(RefusedRecordTest, AGameThatTakesTheCopyAfterAMalformedRecordPlaysOnFromIt) {
    player.Upload();
    player.Send({LogItem{{90, LogType::GetItem, Debug, "yesterday"}, FreeCoin, 1, 1}});
    // As the store does at that answer: the queue goes, and the back end's copy is the game's.
    log.Clear();
    log.AppendGetItem(FreeCoin, 84, 1'084, PuzzleReward);
    EXPECT_EQ(player.Upload().result->resultCode, ProcessLogResultCode::OK);
    EXPECT_EQ(player.Copy().freeCoin, 1'084);
}

} // namespace
} // namespace Orlep::Backend
