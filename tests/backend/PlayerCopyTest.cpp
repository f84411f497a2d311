/*
 * Sends log records to the back end and checks the copy of the player's game that it keeps from
 * them. Hand-built records go straight out with player.Send, while those appended to the game's
 * own log wait in its queue until player.Upload. The result code, the userData in the answer and a
 * later player.Copy show whether a record was applied, refused or found malformed. The game's
 * clock dates what the log appends and systemClock is the back end's, so a test that moves one
 * alone sets them apart.
 */
#include "tests/backend/BackendFixture.h"

#include <gmock/gmock.h>

namespace Orlep::Backend {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum LogItemId;
using enum ProcessLogResultCode;

constexpr LogAction Cause = LogAction::Debug;
// Twelve o'clock for the player, nine hours ahead of universal time. The back end's clock stands
// here too until a test moves it, so a record with this date is neither late nor early.
constexpr const char* Noon = "2026-06-15T03:00:00Z";

LogBase Head(int id, WireText time = Noon, LogType type = LogType::UpdateData) {
    return {id, type, Cause, std::move(time)};
}

/// Coins that customers paid, or a gain that the record states without cause.
LogItem Gain(int id, LogItemId item, int amount, int total) {
    return {{id, LogType::GetItem, LogAction::Customer, Noon}, item, amount, total};
}

// Spends one, so the total is what is left after it: a new game's three bombs make it 2 at the
// first call.
LogItem Use(int id, LogItemId item, int total) {
    return {Head(id, Noon, LogType::ConsumeItem), item, 1, total};
}

struct PlayerCopyTest : BackendTest {
    ILogDataManager& log = player.actionLog();
};

TEST_F(PlayerCopyTest, StartsLikeANewGame) {
    const UserDataDelivery copy = player.Copy();
    EXPECT_EQ(
        std::tie(copy.freeCoin, copy.stamina, copy.itemSupportBomb, copy.stageNum, copy.season, copy.dailyAdStamina),
        std::tuple(1000, 3, 3, 1, 2, 3));
    EXPECT_EQ(copy.facilityIdList, "6,8,17");
    EXPECT_EQ(copy.staminaInfintyLimit, "");
}

TEST_F(PlayerCopyTest, FollowsEveryKindOfRecord) {
    Database(path, Database::IfMissing::Fail)
        .Run("INSERT INTO user_data VALUES (?, 'PresentUser', '[{\"id\": 5}, {\"id\": 8}, {\"id\": 9}]')",
             player.ids().playerId);
    // Taken before the first record, so a field that is not set again below has to come through
    // unchanged when the whole copy is compared.
    UserDataDelivery expected = player.Copy();
    log.AppendCustomerCoin(30, 1030, 30, LogAction::Customer);
    log.AppendStorePurchaseItem(LogStoreBundleId::BundleCat, {}, "id", player.clock.Now(), "USD", {{EffectCat, 1}},
                                Cause);
    log.AppendStorePurchaseItem(LogStoreBundleId::BundleCoin1, {}, "id2", player.clock.Now(), "USD", {{PaidCoin, 600}},
                                Cause);
    // Costs 900 coins, the paid ones first: the 600 just bought are used up, and 300 of the 1,030
    // free ones leave 730. The coin statistics at the end check the same split.
    log.AppendPurchaseItem(LogBundleId::BundleItemRocket, 1, 0, 730, 0, {{ItemRocket, 6}}, Cause);
    // The 420 counts seconds: seven minutes from 03:00 give the limit of 03:07 expected below.
    log.AppendPurchaseItem(LogBundleId::BundleRewardLife, 1, 0, 730, 0, {{SubscriptionLifeInfinity, 420}},
                           LogAction::AdReward);
    log.AppendGetItem(EffectBundle, 1, 1, Cause);
    log.AppendUpdateDataInt(LogDataId::StageNum, 2, Cause);
    log.AppendUpdateData(LogDataId::ViewedEndingFlag, "1", Cause);
    log.AppendUpdateData(LogDataId::FacilityIdList, "6,8,17,21", Cause);
    // The last record for an entry wins: 2 is got and then taken back, 0 stays. The list still
    // keeps a place for entry 2, as false.
    for (const auto& [id, value] : {std::pair(2, 1), {0, 1}, {2, 0}})
        log.AppendCollection(LogCollectionType::Get, id, value, Cause);
    for (const int id : {5, 8, 9}) log.AppendPresentId(LogPresentType::User, id, LogAction::Present);

    expected.freeCoin = 730;
    expected.collectedCoin = 30;
    expected.effectCat = 1;
    expected.shopStockRecords = {{{20, 1, Noon}}};
    expected.itemSupportRocket = 6;
    expected.staminaInfintyLimit = "2026-06-15T03:07:00Z";
    expected.stageNum = 2;
    expected.viewedEndingFlag = true;
    expected.facilityIdList = "6,8,17,21";
    expected.collectionGetFlags = {{true, false, false}};
    expected.receivedUserPresentIds = "5,8,9";
    expected.logIdCounter = 17;

    EXPECT_EQ(player.Upload().result->resultCode, OK);
    EXPECT_EQ(player.queued(), 0U);
    EXPECT_EQ(player.Copy(), expected);

    const GetCoinStatResponse stats = *player.Await(player.server().GetCoinStat()).result;
    EXPECT_EQ(std::tie(stats.at("FC").amountGet, stats.at("FC").amountUse), std::tuple(30, 300));
    EXPECT_EQ(std::tie(stats.at("PC").amountGet, stats.at("PC").amountUse), std::tuple(600, 600));
}

TEST_F(PlayerCopyTest, AppliesARecordOnceEvenAfterItsDeletionButTakesAReusedId) {
    const LogRecord first = Gain(1, FreeCoin, 1, 1001);
    player.Send({first, Gain(2, FreeCoin, 1, 1002)});
    EXPECT_TRUE(player.Await(DeleteLogApi(player.channel()).Request({1})).isOk());

    const ProcessLogResponse again = player.Send({first});
    EXPECT_THAT(*again.processedLogIdList, ElementsAre(1));
    EXPECT_EQ(again.userData->freeCoin, 1002);
    // The same id with other content is a new gain. With 1,002 held, 5 more would allow a total of
    // 1,007; the copy takes the 1,005 that the record states.
    EXPECT_EQ(player.Send({Gain(1, FreeCoin, 5, 1005)}).userData->freeCoin, 1005);
}

// A game that sends the record again did not hear the answer, which is given again, and the record is not applied
// twice.
TEST_F(PlayerCopyTest, AMalformedRecordChangesNothingAndIsAnsweredAgainWhenSentAgain) {
    const UserDataDelivery before = player.Copy();
    // The purchase pairs a good item with a bad one, so a record applied halfway would show in the
    // bombs. 2147483648 is one more than an int holds, and collection ids run from 0 to 4095,
    // which 4096 and -1 just miss.
    const LogRecord malformed[] = {
        LogItem{Head(1), LogItemId{12}, 1, 1},
        LogItem{Head(2, "yesterday"), FreeCoin, 1, 1},
        LogPurchase{Head(3), LogBundleId::BundleFreeCoin, 1, 0, 5, 5, {{{ItemBomb, 9}, {LogItemId{104}, 1}}}},
        LogUpdateData{Head(4), LogDataId{15}, "1"},
        LogUpdateData{Head(5), LogDataId::Season, "Summer"},
        LogUpdateData{Head(6), LogDataId::StageNum, "2147483648"},
        LogUpdateData{Head(7), LogDataId::FacilityIdList, "3,,7"},
        LogUpdateData{Head(8), LogDataId::BargainLotteryTime, "20260615120000"},
        LogUpdateData{Head(9), LogDataId::NewTaskFlag, "True"},
        LogCollection{Head(10), 4096, LogCollectionType::Get, 1},
        LogCollection{Head(11), -1, LogCollectionType::View, 1},
    };
    for (const LogRecord& record : malformed) {
        const ProcessLogResponse reply = player.Send({record});
        EXPECT_EQ(reply.resultCode, InvalidOperation) << HeadOf(record).logId;
        EXPECT_EQ(reply.userData, before) << HeadOf(record).logId;
        const ProcessLogResponse again = player.Send({record});
        EXPECT_EQ(again.resultCode, InvalidOperation) << HeadOf(record).logId;
        EXPECT_EQ(again.userData, before) << HeadOf(record).logId;
    }
    EXPECT_EQ(player.Send({LogUpdateData{Head(12), LogDataId::StageNum, "2"}}).resultCode, OK);
    EXPECT_EQ(player.Send({malformed[0]}).resultCode, OK) << "only the records of the last malformed answer";
}

// The game that takes the copy at a malformed answer numbers its records on from the copy's, which the malformed
// record did not change: its id comes again, with a record of the game's own. That one, sent again because its answer
// was lost, is answered as itself, not as the malformed record was, for the malformed one or one also from the future.
TEST_F(PlayerCopyTest, ARecordThatTakesTheIdOfAMalformedOneIsAnsweredAsItself) {
    int stage = 1;
    // At noon the item is the only fault. The other date is also one second more than a day ahead
    // of the back end, which gives both faults at once.
    for (const char* time : {Noon, "2026-06-16T03:00:01Z"}) {
        const int id = player.Copy().logIdCounter + 1;
        EXPECT_NE(player.Send({LogItem{Head(id, time), LogItemId{12}, 1, 1}}).resultCode, OK) << time;
        ASSERT_EQ(player.Copy().logIdCounter + 1, id) << "the id that the game takes next";
        const LogRecord own = LogUpdateData{Head(id), LogDataId::StageNum, std::to_string(++stage)};
        EXPECT_EQ(player.Send({own}).resultCode, OK) << time;
        EXPECT_EQ(player.Send({own}).resultCode, OK) << time << ": sent again";
        EXPECT_EQ(player.Copy().stageNum, stage) << time;
    }
}

TEST_F(PlayerCopyTest, AChunkThatBreaksTheRulesIsRefusedWholeAndKeepsNothing) {
    player.Send({LogUpdateData{Head(1), LogDataId::StageNum, "2"}});
    const UserDataDelivery before = player.Copy();
    // These can be read, but their numbers cannot follow from 1,000 free coins, three bombs and
    // stage 2. Gain 4 is the closest: 1,000 and 10 make 1,010, and it says 1,011. Stage 1 is a
    // step back, and stage 4 leaps over 3.
    const LogRecord broken[] = {
        Gain(2, FreeCoin, 0, -100),
        Gain(3, PaidCoin, 0, 2'147'483'647),
        Gain(4, FreeCoin, 10, 1'011),
        LogItem{Head(5, Noon, LogType::InitItem), PaidCoin, 5'000, 5'000},
        LogItem{Head(6, Noon, LogType::ConsumeItem), ItemBomb, 4, -1},
        LogPurchase{Head(7), LogBundleId::BundleItemRocket, 1, 0, 999'999, 0, {{{ItemRocket, 6}}}},
        LogUpdateData{Head(8), LogDataId::StageNum, "-5"},
        LogUpdateData{Head(9), LogDataId::StageNum, "1"},
        LogUpdateData{Head(10), LogDataId::StageNum, "4"},
        LogUpdateData{Head(11), LogDataId::Stamina, "-1"},
    };
    for (const LogRecord& record : broken) {
        // An honest record before it in the same chunk is not kept either.
        const ProcessLogResponse reply = player.Send({Use(20, ItemBomb, 2), record});
        EXPECT_EQ(reply.resultCode, RuleBroken) << HeadOf(record).logId;
        // A missing list fails as well, because the fallback holds one id and so is not empty.
        EXPECT_THAT(reply.processedLogIdList.value_or(std::vector<int>{1}), testing::IsEmpty());
        EXPECT_EQ(player.Copy(), before) << HeadOf(record).logId;
    }
    EXPECT_EQ(player.Send({Use(20, ItemBomb, 2)}).resultCode, OK) << "nothing of the refused chunks was stored";
}

TEST_F(PlayerCopyTest, TheGameKeepsARefusedRecordAsideAndTheRecordsAfterItArrive) {
    log.AppendConsumeItem(ItemBomb, 1, 2, Cause);
    // Gains nothing, yet states a total of 999,999, so it is refused. The bombs go from 3 to 2
    // before it and to 1 after it, which shows that both neighbours arrived.
    log.AppendGetItem(PaidCoin, 0, 999'999, Cause);
    log.AppendConsumeItem(ItemBomb, 1, 1, Cause);
    EXPECT_EQ(player.Upload().result->resultCode, OK);
    EXPECT_EQ(player.queued(), 0U);
    EXPECT_EQ(std::tuple(player.Copy().paidCoin, player.Copy().itemSupportBomb), std::tuple(0, 1));

    // The save keeps it, and it is not sent again.
    ASSERT_EQ(log.GetRefusedLogListCopy().size(), 1U);
    const int refused = HeadOf(log.GetRefusedLogListCopy().at(0)).logId;
    log.Load(log.logData());
    EXPECT_EQ(HeadOf(log.GetRefusedLogListCopy().at(0)).logId, refused);
    log.AppendConsumeItem(ItemBomb, 1, 0, Cause);
    EXPECT_EQ(player.Upload().result->resultCode, OK);
    EXPECT_EQ(player.Copy().itemSupportBomb, 0);
    EXPECT_EQ(log.GetRefusedLogListCopy().size(), 1U);
}

TEST_F(PlayerCopyTest, TakesTheOddValuesThatAnHonestGameSends) {
    // Values at the edge of what passes: the greatest int, empty text, a date exactly one day
    // ahead, the stage already held. The coin total of 7 is far below the 1,000 held: a total that
    // is too low is taken, where one too high is refused.
    const auto reply = player.Send({
        LogUpdateData{Head(1), LogDataId::CollectedCoin, "2147483647"},
        LogUpdateData{Head(2), LogDataId::StaminRecoverStartTime, "0001-01-01T00:00:00Z"},
        LogUpdateData{Head(3), LogDataId::BargainLotteryTime, ""},
        LogUpdateData{Head(4), LogDataId::AdRewardBundleIds, ""},
        LogItem{Head(5, "2026-06-16T03:00:00Z"), FreeCoin, 1, 7},
        LogUpdateData{Head(6), LogDataId::StageNum, "1"},
    });
    EXPECT_EQ(reply.resultCode, OK);
}

TEST_F(PlayerCopyTest, ARecordFromTheFutureIsAppliedAndStopsTheHeartsForADay) {
    const auto ahead = [](int id) {
        // One second past the day that a record may be ahead. The total follows the id: record 1
        // leaves two bombs, record 2 leaves one.
        return LogItem{Head(id, "2026-06-16T03:00:01Z", LogType::ConsumeItem), ItemBomb, 1, 3 - id};
    };
    const ProcessLogResponse reply = player.Send({ahead(1)});
    EXPECT_EQ(reply.resultCode, InvalidTime);
    EXPECT_EQ(reply.userData->itemSupportBomb, 2);
    // A day from the back end's own time, not from the record's date, which is a second later.
    EXPECT_EQ(reply.userData->staminaUnrecoverLimit, "2026-06-16T03:00:00Z");
    // The second record has a head and no item, which makes it malformed, so the answer has to
    // name both faults.
    EXPECT_EQ(player.Send({ahead(2), LogItem{Head(3)}}).resultCode, InvalidOpAndTime);
}

// A game that did not hear the answer sends the record again, which the back end keeps once: it answers it again, with
// the penalty that it gave then.
TEST_F(PlayerCopyTest, ARecordFromTheFutureSentAgainIsAnsweredAgain) {
    const LogItem ahead{Head(1, "2026-06-16T03:00:01Z", LogType::ConsumeItem), ItemBomb, 1, 2};
    const ProcessLogResponse judged = player.Send({ahead});
    // A penalty reckoned anew would now end an hour later, so an equal limit below shows that the
    // first one is repeated.
    player.systemClock.Advance(1h);
    const ProcessLogResponse again = player.Send({ahead, Use(2, ItemBomb, 1)});
    EXPECT_EQ(again.resultCode, InvalidTime);
    EXPECT_EQ(again.userData->staminaUnrecoverLimit, judged.userData->staminaUnrecoverLimit);
    EXPECT_EQ(again.userData->itemSupportBomb, 1) << "the record counted once";
    EXPECT_EQ(player.Send({Use(3, ItemBomb, 0)}).resultCode, OK);
}

TEST_F(PlayerCopyTest, ALongQueueThatBeginsInTheFutureIsJudgedAndArrivesInTheSameUpload) {
    // The clock is two days ahead for this one record and comes back before the rest are dated.
    // With stages 2 to 2000 the queue holds 2,000 records.
    player.clock.Advance(48h);
    log.AppendConsumeItem(ItemBomb, 1, 2, Cause);
    player.clock.Advance(-48h);
    for (int stage = 2; stage <= 2000; ++stage) log.AppendUpdateDataInt(LogDataId::StageNum, stage, Cause);

    const ProcessLogResponse judged = *player.Upload().result;
    EXPECT_EQ(judged.resultCode, InvalidTime) << "however many chunks the upload takes";
    EXPECT_EQ(player.queued(), judged.processedLogIdList.value().size()) << "the clock's, until the hearts stop";
    EXPECT_EQ(std::tie(judged.userData->stageNum, judged.userData->itemSupportBomb), std::tuple(2000, 2));
}

TEST_F(PlayerCopyTest, DailyCountsStartAgainAtFiveInTheMorning) {
    // The bundle's 50 coins make 1,050 of the first 1,000. The second take states 1,050 again,
    // less than it could, and so still passes.
    const auto takeFreeCoins = [&] { log.AppendPurchaseItem(LogBundleId::BundleFreeCoin, 1, 0, 1050, 0, {}, Cause); };
    log.AppendUpdateDataInt(LogDataId::CollectedCoin, 80, Cause);
    log.AppendUpdateDataInt(LogDataId::DailyAdStamina, 1, Cause);
    takeFreeCoins();
    player.Upload();

    player.clock.SetLocal({2026, 6, 16, 4, 59, 59});
    EXPECT_EQ(std::pair(player.Copy().collectedCoin, player.Copy().dailyAdStamina), std::pair(80, 1));
    player.clock.Advance(1s);
    // The back end's clock has stood at noon until now; without this the next take would be dated
    // 17 hours ahead of it.
    player.systemClock.Set(player.clock.UtcNow());
    EXPECT_EQ(std::pair(player.Copy().collectedCoin, player.Copy().dailyAdStamina), std::pair(0, 3));

    takeFreeCoins();
    // One entry with a count of 1: the new day's take replaces the old one instead of adding to
    // it. 20:00Z is five in the morning for the player.
    EXPECT_THAT(*player.Upload().result->userData->shopStockRecords,
                ElementsAre(ShopStockRecordData{1013, 1, "2026-06-15T20:00:00Z"}));
}

TEST_F(PlayerCopyTest, ReportsTheLoggedBargainWithItsMaster) {
    player.Send({LogUpdateData{Head(1), LogDataId::BargainBundleId, "22"},
                 LogUpdateData{Head(2), LogDataId::BargainLotteryTime, Noon}});
    // The records carry neither cycle nor span: the back end adds them, a day of 86,400 seconds
    // and eight hours of 28,800.
    const LotteryStoreResponse reply = *player.Await(player.server().LotteryStore()).result;
    EXPECT_EQ(std::tie(reply.bargainBundleId, reply.bargainCycleSeconds, reply.bargainSpanSeconds),
              std::tuple(22, 86400, 28800));
    EXPECT_EQ(reply.bargainCycleStartAt, Noon);
}

} // namespace
} // namespace Orlep::Backend
