#include "game/Data/DatetimeFormat.h"
#include "tests/backend/BackendFixture.h"

#include <gmock/gmock.h>

namespace Orlep::Backend {
namespace {

using enum LogItemId;
using enum ProcessLogResultCode;
using namespace std::chrono_literals;

constexpr const char* Noon = "2026-06-15T03:00:00Z";
constexpr int Most = std::numeric_limits<int>::max();

/// The one present on offer to the player: 500 coins and an hour of unlimited hearts.
constexpr const char* Present =
    R"([{"id": 1, "items": [{"itemId": 1, "amount": 500}, {"itemId": 200, "duration": 3600}]}])";

LogBase Head(int id, LogType type, LogAction action = LogAction::Shop) {
    return {id, type, action, Noon};
}

LogItem Item(int id, LogType type, LogAction action, LogItemId item, int amount, int total) {
    return {Head(id, type, action), item, amount, total};
}

LogPurchase Purchase(int id, LogBundleId bundle, int amount, int remainFC, std::vector<PurchaseItem> items = {}) {
    return {Head(id, LogType::PurchaseItem), bundle, amount, 0, remainFC, 0, std::move(items)};
}

LogPresent Received(int id, int presentId) {
    return {Head(id, LogType::Present, LogAction::Present), presentId, LogPresentType::User};
}

LogUpdateData Update(int id, LogDataId data, std::string value) {
    return {Head(id, LogType::UpdateData), data, std::move(value)};
}

std::vector<LogRecord> Times(int count, const std::function<LogRecord(int)>& record) {
    std::vector<LogRecord> records;
    for (int id = 1; id <= count; ++id) records.push_back(record(id));
    return records;
}

/// Records of each day in turn from a hundred days back, as a game whose clock has been set back and then forward a day
/// at a time would date them: a day's quota each, if every day that has not been counted opened one.
std::vector<LogRecord> DayByDayFromLongAgo(int eachDay, const std::function<LogRecord(int)>& record) {
    constexpr int Days = 100;
    const auto noon = Engine::UtcTime::Parse(Noon, DatetimeFormat::serverFormat).value();
    std::vector<LogRecord> records = Times(Days * eachDay, record);
    for (int index = 0; index < std::ssize(records); ++index) {
        std::visit(
            [&](LogBase& head) {
                head.dateTime = DatetimeFormat::ToServerText(noon - std::chrono::days(Days - index / eachDay));
            },
            records[index]);
    }
    return records;
}

/// A day's three hearts from videos and its daily bundle, dated `at` in the zone `offset`, after `bundles` bought
/// before.
void PlayADay(std::vector<LogRecord>& records, const std::string& at, const std::string& offset, int bundles) {
    const auto head = [&](LogType type, LogAction action) {
        return LogBase{static_cast<int>(records.size()) + 1, type, action, at, offset};
    };
    for (int left = 2; left >= 0; --left)
        records.push_back(LogUpdateData{head(LogType::UpdateData, LogAction::AdReward), LogDataId::DailyAdStamina,
                                        std::to_string(left)});
    records.push_back(LogPurchase{head(LogType::PurchaseItem, LogAction::Shop), LogBundleId::BundleFreeCoin, 1, 0,
                                  1'000 + 50 * (bundles + 1), 0});
}

/// A day's hearts from videos and daily bundle in each zone, all at noon of the back end's day.
std::vector<LogRecord> InZones(std::initializer_list<const char*> zones) {
    std::vector<LogRecord> records;
    int bundles = 0;
    for (const char* zone : zones) PlayADay(records, Noon, zone, bundles++);
    return records;
}

/// A chunk that claims what no honest game could have gained. The player starts as a new one: 1,000 free coins, three
/// of each item and three hearts.
struct Forgery {
    const char* claim;
    std::vector<LogRecord> records;

    friend void PrintTo(const Forgery& forgery, std::ostream* out) { *out << forgery.claim; }
};

const Forgery Forgeries[] = {
    {"free coins out of nowhere", {Item(1, LogType::GetItem, LogAction::Shop, FreeCoin, 2'000'000'000, 2'000'001'000)}},
    {"paid coins out of nowhere", {Item(1, LogType::GetItem, LogAction::Shop, PaidCoin, Most, Most)}},
    {"coins of a present never offered",
     {Item(1, LogType::GetItem, LogAction::Present, FreeCoin, 999'999, 1'000'999), Received(2, 77)}},
    {"a present received twice",
     {Item(1, LogType::GetItem, LogAction::Present, FreeCoin, 500, 1'500), Received(2, 1),
      Item(3, LogType::GetItem, LogAction::Present, FreeCoin, 500, 2'000), Received(4, 1)}},
    {"a present item claimed twice",
     {Item(1, LogType::GetItem, LogAction::Present, FreeCoin, 500, 1'500),
      Item(2, LogType::GetItem, LogAction::Present, FreeCoin, 500, 2'000)}},
    {"ten million coins of balloons at once", {Purchase(1, LogBundleId::BundleBalloon, 50'000, 10'001'000)}},
    {"more videos than a day has",
     Times(101, [](int id) { return Purchase(id, LogBundleId::BundleBalloon, 1, 1'000 + 200 * id); })},
    {"the daily bundle a hundred times", {Purchase(1, LogBundleId::BundleFreeCoin, 100, 6'000)}},
    {"the daily bundle minus a thousand times", {Purchase(1, LogBundleId::BundleFreeCoin, -1'000, 1'000)}},
    {"the daily bundle twice a day",
     {Purchase(1, LogBundleId::BundleFreeCoin, 1, 1'050), Purchase(2, LogBundleId::BundleFreeCoin, 1, 1'100)}},
    {"the daily bundle on days to come", Times(3,
                                               [](int id) {
                                                   LogPurchase purchase =
                                                       Purchase(id, LogBundleId::BundleFreeCoin, 1, 1'000 + 50 * id);
                                                   purchase.dateTime = std::to_string(2093 + id) + "-01-01T03:00:00Z";
                                                   return purchase;
                                               })},
    {"a bundle that is not for sale", {Purchase(1, LogBundleId{9999}, 1, 1'000)}},
    {"hammers out of nowhere", {Item(1, LogType::GetItem, LogAction::Shop, ItemHammer, 999'999, 1'000'002)}},
    {"a used bomb that grows", {Item(1, LogType::ConsumeItem, LogAction::PuzzleConsume, ItemBomb, 1, 53)}},
    {"hammers used that were never held", {Item(1, LogType::ConsumeItem, LogAction::PuzzleConsume, ItemHammer, 5, 0)}},
    {"hammers bought without paying", {Purchase(1, LogBundleId::BundleItemHammer, 1, 1'000, {{ItemHammer, 6}})}},
    {"hammers bought below their price", {Purchase(1, LogBundleId::BundleItemHammer, 1, 900, {{ItemHammer, 6}})}},
    {"arrows bought with coins not held",
     {Purchase(1, LogBundleId::BundleItemBowandarrow, 1, 0, {{ItemBowandarrow, 6}})}},
    {"more rockets than the bundle holds", {Purchase(1, LogBundleId::BundleItemRocket, 1, 100, {{ItemRocket, 33}})}},
    {"hearts beyond their cap", {Update(1, LogDataId::Stamina, "2000000000")}},
    {"unlimited hearts until 2094",
     {Item(1, LogType::GetItem, LogAction::Shop, SubscriptionLifeInfinity, 2'000'000'000, 2'000'000'000)}},
    {"a period from a bundle that gives none",
     {Purchase(1, LogBundleId::BundleItemRocket, 1, 100, {{ItemRocket, 6}, {SubscriptionLifeInfinity, 3'600}})}},
    {"a period longer than its bundle gives",
     {Purchase(1, LogBundleId::BundleRewardLife, 1, 1'000, {{SubscriptionLifeInfinity, 86'400}})}},
    {"customers who pay more than the store holds",
     {Item(1, LogType::GetItem, LogAction::Customer, FreeCoin, 100'000, 101'000)}},
    {"customers who paid on days long past",
     Times(5,
           [](int id) {
               LogItem payment = Item(id, LogType::GetItem, LogAction::Customer, FreeCoin, 300, 1'000 + 300 * id);
               payment.dateTime = "2026-06-1" + std::to_string(5 - id) + "T03:00:00Z";
               return payment;
           })},
    {"customers who paid on each of a hundred days past",
     DayByDayFromLongAgo(
         1, [](int id) { return Item(id, LogType::GetItem, LogAction::Customer, FreeCoin, 300, 1'000 + 300 * id); })},
    {"hearts refilled by videos on each of a hundred days past",
     DayByDayFromLongAgo(3,
                         [](int id) {
                             return LogUpdateData{Head(id, LogType::UpdateData, LogAction::AdReward),
                                                  LogDataId::DailyAdStamina, std::to_string(2 - (id - 1) % 3)};
                         })},
    {"the daily bundle on each of a hundred days past",
     DayByDayFromLongAgo(1, [](int id) { return Purchase(id, LogBundleId::BundleFreeCoin, 1, 1'000 + 50 * id); })},
    {"a day's videos and daily bundle in zones a day apart, and in the first again",
     InZones({"-12:00", "+14:00", "-12:00"})},
    {"a day's videos and daily bundle twice in the zone furthest ahead", InZones({"+14:00", "+14:00"})},
    {"a clear worth more than any board",
     {Item(1, LogType::GetItem, LogAction::PuzzleReward, FreeCoin, 2'000'000'000, 2'000'001'000)}},
};

struct ClaimsTest : BackendTest, testing::WithParamInterface<Forgery> {
    ClaimsTest() {
        Database(path, Database::IfMissing::Fail)
            .Run("INSERT INTO user_data VALUES (?, 'PresentUser', ?)", player.ids().playerId, Present);
    }
};

TEST_P(ClaimsTest, AForgedClaimIsRefusedAndGainsNothing) {
    const UserDataDelivery before = player.Copy();
    const ProcessLogResponse reply = player.Send(GetParam().records);
    EXPECT_EQ(reply.resultCode, RuleBroken);
    EXPECT_EQ(player.Copy(), before);
}

// As from a game that the back end last heard from a hundred days before, whose records of days long past it cannot
// place by its own time.
TEST_P(ClaimsTest, AForgedClaimOfAGameLastHeardFromLongAgoIsRefused) {
    ASSERT_EQ(player.Send({LogCollection{Head(1'000, LogType::Collection), 1, LogCollectionType::Get, 1}}).resultCode,
              OK);
    player.clock.Advance(std::chrono::days(100));
    player.systemClock.Advance(std::chrono::days(100));
    const UserDataDelivery before = player.Copy();
    const ProcessLogResponse reply = player.Send(GetParam().records);
    EXPECT_EQ(reply.resultCode, RuleBroken);
    EXPECT_EQ(player.Copy(), before);
}

/// How far the game's clock stands behind the back end's, in days: a device that lost its date stands months behind.
struct OfflineWeekTest : BackendTest, testing::WithParamInterface<int> {};

// What a game did on each day of a week offline is sent at once when it is back, and counts on each day's quotas.
TEST_P(OfflineWeekTest, AWeekOfflineCountsEachDayOnItsOwn) {
    player.clock.Advance(-std::chrono::days(GetParam()));
    std::vector<LogRecord> week;
    for (int day = 7; day > 0; --day) {
        const std::string at = DatetimeFormat::ToServerText(player.clock.UtcNow() - std::chrono::days(day));
        const int id = static_cast<int>(week.size());
        week.push_back(
            LogItem{{id + 1, LogType::GetItem, LogAction::Customer, at}, FreeCoin, 300, 1'000 + 300 * (8 - day)});
        for (int left = 2; left >= 0; --left)
            week.push_back(LogUpdateData{{id + 4 - left, LogType::UpdateData, LogAction::AdReward, at},
                                         LogDataId::DailyAdStamina,
                                         std::to_string(left)});
    }
    EXPECT_EQ(player.Send(week).resultCode, OK);
    EXPECT_EQ(player.Copy().freeCoin, 3'100);
}

INSTANTIATE_TEST_SUITE_P(ClockBehind, OfflineWeekTest, testing::Values(0, 200));

// A game whose clock walks a day at a time from long ago, and that sends each day's records with its clock on that
// day, is paid for one day's customers, as all of them count on the back end's day.
TEST_F(BackendTest, AClockWalkedFromLongAgoOpensNoDayWithEachUpload) {
    player.clock.Advance(-std::chrono::days(100));
    for (int day = 1; day <= 100; ++day) {
        player.clock.Advance(std::chrono::days(1));
        const std::string at = DatetimeFormat::ToServerText(player.clock.UtcNow());
        player.Send(
            {LogItem{{day, LogType::GetItem, LogAction::Customer, at}, FreeCoin, 300, player.Copy().freeCoin + 300}});
    }
    EXPECT_EQ(player.Copy().freeCoin, 1'300);
}

/// Whether the back end's days pass with the game's: a device that lost its date and played on for three days, or a
/// clock walked back and a day forward at a time in as many minutes.
struct LostDateTest : BackendTest, testing::WithParamInterface<bool> {};

// Records dated long before the back end's time by a device that lost its date, which was put right before they were
// sent, count on as many days as have passed since the back end last heard from the game, and no more.
TEST_P(LostDateTest, ALostDatePutRightCountsOnTheDaysThatHavePassed) {
    const bool daysPass = GetParam();
    ASSERT_EQ(player.Send({LogCollection{Head(100, LogType::Collection), 1, LogCollectionType::Get, 1}}).resultCode,
              OK);
    player.clock.Advance(-std::chrono::days(200));
    std::vector<LogRecord> records;
    for (int day = 0; day < 3; ++day) {
        const Engine::UtcTime now = player.clock.UtcNow();
        PlayADay(records, DatetimeFormat::ToServerText(now), DatetimeFormat::ToOffsetText(player.clock.OffsetAt(now)),
                 day);
        player.clock.Advance(std::chrono::days(1));
        if (daysPass) player.systemClock.Advance(std::chrono::days(1));
    }
    player.clock.Advance(std::chrono::days(daysPass ? 200 : 197));
    EXPECT_EQ(player.Send(records).resultCode, daysPass ? OK : RuleBroken);
    EXPECT_EQ(player.Copy().freeCoin, daysPass ? 1'150 : 1'000);
}

INSTANTIATE_TEST_SUITE_P(DaysPass, LostDateTest, testing::Bool());

/// A player whose game the back end has heard from, and who then sends records of the daily bundle dated far back with
/// its clock right again: as a device that lost its date would, or as one that dates each record a day after the last.
struct UndatedTest : BackendTest {
    int nextId = 1;

    UndatedTest() { Hear(); }

    /// An upload that the back end keeps, and so hears from the game.
    void Hear() {
        ASSERT_EQ(
            player.Send({LogCollection{Head(nextId++, LogType::Collection), 1, LogCollectionType::Get, 1}}).resultCode,
            OK);
    }
    /// Time that passes for the game and the back end alike.
    void Pass(Engine::TimeSpan span) {
        player.clock.Advance(span);
        player.systemClock.Advance(span);
    }
    /// The daily bundle bought at each time, in the zone `offset`, after a record that counts on no day's quota when
    /// `isLed`: a chunk of more than one record that is refused leaves no record aside, whose gain the game would
    /// hold.
    ProcessLogResponse Buy(const std::vector<Engine::UtcTime>& times, std::optional<std::string> offset = {},
                           bool isLed = false) {
        std::vector<LogRecord> records;
        if (isLed)
            records.push_back(LogCollection{
                {nextId++, LogType::Collection, LogAction::Shop, DatetimeFormat::ToServerText(times.front()), offset},
                1,
                LogCollectionType::Get,
                1});
        int coins = player.Copy().freeCoin;
        for (const Engine::UtcTime time : times)
            records.push_back(LogPurchase{
                {nextId++, LogType::PurchaseItem, LogAction::Shop, DatetimeFormat::ToServerText(time), offset},
                LogBundleId::BundleFreeCoin,
                1,
                0,
                coins += 50,
                0});
        return player.Send(std::move(records));
    }
    int Bought() { return (player.Copy().freeCoin - 1'000) / 50; }

    static std::vector<Engine::UtcTime> DayByDay(Engine::UtcTime from, int days) {
        std::vector<Engine::UtcTime> times;
        for (int day = 0; day < days; ++day) times.push_back(from + std::chrono::days(day));
        return times;
    }
};

/// Days of the daily bundle dated far back, one a day from `from`, by a game that the back end last heard from `away`
/// days before, led by a record that counts on no quota.
struct LongAbsence {
    const char* claim;
    int away;
    std::function<Engine::UtcTime(Engine::UtcTime now)> from;
    int days;
    /// None for a game that says no zone.
    const char* offset;
    /// How many of them are bought, or zero when they are refused.
    int bought;

    friend void PrintTo(const LongAbsence& absence, std::ostream* out) { *out << absence.claim; }
};

const auto In1970 = [](Engine::UtcTime) { return Engine::UtcTime(1970, 1, 1, 3); };

const LongAbsence LongAbsences[] = {
    {"ten days away, ten days of 1970", 10, In1970, 10, nullptr, 10},
    {"a year away, five days of 1970", 365, In1970, 5, nullptr, 5},
    {"a year away, the thirty days before the back end's and the next", 365, In1970, 32, nullptr, 32},
    {"a year away, sixty days of 1970", 365, In1970, 60, nullptr, 0},
    {"a year away, sixty days of the year one in the zone furthest behind", 365,
     [](Engine::UtcTime) { return Engine::UtcTime(1, 1, 1, 0); }, 60, "-12:00", 0},
    {"a year away, sixty days of two years before", 365,
     [](Engine::UtcTime now) { return now - std::chrono::days(730); }, 60, nullptr, 0},
    {"a year away, sixty days up to just over thirty before", 365,
     [](Engine::UtcTime now) { return now - std::chrono::days(90); }, 60, nullptr, 0},
    {"a year away, sixty days up to the back end's", 365,
     [](Engine::UtcTime now) { return now - std::chrono::days(59); }, 60, nullptr, 0},
    {"forty days away, forty days of 1970", 40, In1970, 40, nullptr, 0},
};

struct LongAbsenceTest : UndatedTest, testing::WithParamInterface<LongAbsence> {};

// However long the back end has not heard from the game, its records dated far back gain no more days than those of a
// game offline as long whose clock was right, which count what it did more than thirty days before on the first day.
TEST_P(LongAbsenceTest, ALongAbsenceOpensNoMoreDaysThanThirty) {
    const LongAbsence& absence = GetParam();
    Pass(std::chrono::days(absence.away));
    const ProcessLogResponse reply =
        Buy(DayByDay(absence.from(player.systemClock.UtcNow()), absence.days),
            absence.offset ? std::optional<std::string>(absence.offset) : std::nullopt, true);
    EXPECT_EQ(reply.resultCode, absence.bought > 0 ? OK : RuleBroken);
    EXPECT_EQ(Bought(), absence.bought);
}

INSTANTIATE_TEST_SUITE_P(Undated, LongAbsenceTest, testing::ValuesIn(LongAbsences));

// The first of the records dated far back counts on the day that the game went on with, as the rest of that day do: it
// opens no day of its own, so the daily bundle is bought once on that day, as on any other.
TEST_F(UndatedTest, TheFirstDayDatedFarBackOpensOneDay) {
    Pass(std::chrono::days(1));
    const Engine::UtcTime lost(1970, 1, 1, 3);
    EXPECT_EQ(Buy({lost, lost + 10min}).resultCode, RuleBroken);
    EXPECT_EQ(Bought(), 0);
}

// A game that loses its date goes on with the day that it had, which the back end last heard from it on: the daily
// bundle bought the day before does not count against the one bought after the date was lost.
TEST_F(UndatedTest, ALostDateGoesOnWithTheDayThatTheGameHad) {
    EXPECT_EQ(Buy({player.clock.UtcNow() - std::chrono::days(1)}).resultCode, OK);
    EXPECT_EQ(Buy({Engine::UtcTime(1970, 1, 1, 3)}).resultCode, OK);
    EXPECT_EQ(Bought(), 2);
}

/// Whether the game also sends a record with its clock right after each dated far back, as two devices of one account
/// would, one that lost its date and one that did not.
struct WalkedClockTest : UndatedTest, testing::WithParamInterface<bool> {};

// A clock walked a day at a time from long ago, and put right before each day's upload, gains the back end's day and
// the next at most, and one more with each day that passes for the back end. Records of the right date between them
// start each anew on the latest day counted, which gains no day at all.
TEST_P(WalkedClockTest, AClockWalkedAndPutRightGainsTheDaysThatPass) {
    const bool alsoRight = GetParam();
    const Engine::UtcTime lost(1970, 1, 1, 3);
    int day = 0;
    for (int passed = 0; passed < 3; ++passed) {
        for (int upload = 0; upload < 10; ++upload) {
            Buy({lost + std::chrono::days(day++)}, std::nullopt, true);
            if (alsoRight) Hear();
            Pass(5min);
        }
        EXPECT_EQ(Bought(), passed + (alsoRight ? 1 : 2));
        Pass(std::chrono::days(1));
    }
}

INSTANTIATE_TEST_SUITE_P(AlsoRight, WalkedClockTest, testing::Bool());

// A ledger from before the back end kept when it last heard from the game counts records dated far back as it did,
// all on one day.
TEST_F(UndatedTest, AnOldLedgerCountsRecordsDatedFarBackOnOneDay) {
    Database(path, Database::IfMissing::Fail)
        .Run("UPDATE accounts SET ledger = json_remove(ledger, '$.undated', '$.heardAt')");
    Pass(std::chrono::days(3));
    EXPECT_EQ(Buy(DayByDay(Engine::UtcTime(1970, 1, 1, 3), 2)).resultCode, RuleBroken);
    EXPECT_EQ(Buy(DayByDay(Engine::UtcTime(1970, 1, 1, 3), 1)).resultCode, OK);
    EXPECT_EQ(Bought(), 1);
}

// A device taken east while offline starts its next game day hours early by its own clock, and the game opens that
// day's videos and daily bundle. Each record says the zone that it was made in, and counts on the game's day there.
TEST_F(BackendTest, VideosAndTheDailyBundleOnEitherSideOfAZoneChangeCountOnTheirOwnDays) {
    std::vector<LogRecord> records;
    const auto play = [&](int bundles) {
        const Engine::UtcTime now = player.clock.UtcNow();
        PlayADay(records, DatetimeFormat::ToServerText(now), DatetimeFormat::ToOffsetText(player.clock.OffsetAt(now)),
                 bundles);
    };
    // 22:00 at five hours behind universal time, then 12:20 of the next day at nine hours ahead.
    player.clock.SetOffset(-5h);
    play(0);
    player.clock.SetOffset(9h);
    player.clock.Advance(20min);
    play(1);
    EXPECT_EQ(player.Send(records).resultCode, OK);
    EXPECT_EQ(player.Copy().freeCoin, 1'100);
}

// Only a zone that some device has is read; an honest game never sends another.
TEST_F(BackendTest, AnOffsetThatNoZoneHasIsMalformed) {
    const UserDataDelivery before = player.Copy();
    for (const char* offset :
         {"+14:01", "-12:30", "+25:00", "+09", "9:00", "", "+99999999:00", "+ab:cd", "-12:00:00", " +09:00"}) {
        LogUpdateData video{
            {1, LogType::UpdateData, LogAction::AdReward, Noon, offset}, LogDataId::DailyAdStamina, "2"};
        EXPECT_EQ(player.Send({video}).resultCode, InvalidOperation) << offset;
    }
    EXPECT_EQ(player.Copy(), before);
}
/// A present for everyone and one for the player that hold the same coins, which the game hands out in that order.
struct TwoPresentsTest : BackendTest {
    std::string config = MakeFolder();
    Device receiver{folder + "/receiver.sqlite", 2, MakeConfig()};

    ~TwoPresentsTest() override { std::filesystem::remove_all(config); }

    std::string MakeConfig() {
        std::filesystem::copy("config", config + "/config", std::filesystem::copy_options::recursive);
        std::ofstream(config + "/config/title-data/PresentAllMaster.json")
            << R"([{"id": 5, "items": [{"itemId": 1, "amount": 500}]}])";
        return config;
    }

    TwoPresentsTest() {
        receiver.LogIn();
        Database(folder + "/receiver.sqlite", Database::IfMissing::Fail)
            .Run("INSERT INTO user_data VALUES (?, 'PresentUser', ?)", receiver.ids().playerId,
                 R"([{"id": 1, "items": [{"itemId": 1, "amount": 500}]}])");
    }
};

TEST_F(TwoPresentsTest, EachIsReceivedInItsOwnUpload) {
    const auto received = [](int id, int presentId, LogPresentType type) {
        return LogPresent{Head(id, LogType::Present, LogAction::Present), presentId, type};
    };
    EXPECT_EQ(receiver
                  .Send({Item(1, LogType::GetItem, LogAction::Present, FreeCoin, 500, 1'500),
                         received(2, 5, LogPresentType::All)})
                  .resultCode,
              OK);
    EXPECT_EQ(receiver
                  .Send({Item(3, LogType::GetItem, LogAction::Present, FreeCoin, 500, 2'000),
                         received(4, 1, LogPresentType::User)})
                  .resultCode,
              OK);
    EXPECT_EQ(receiver.Copy().freeCoin, 2'000);
}

/// A game whose clock is set ahead of the back end's, half an hour before the back end's game day ends at 05:00.
struct ClockAheadTest : BackendTest, testing::WithParamInterface<Engine::TimeSpan> {
    ClockAheadTest() {
        for (Platform::VirtualClock* clock : {&player.clock, &player.systemClock})
            clock->SetLocal({2026, 6, 16, 4, 30});
    }

    /// Dated by the game's clock.
    LogBase Now(int id, LogType type, LogAction action) const {
        return {id, type, action, DatetimeFormat::ToServerText(player.clock.UtcNow())};
    }
    LogUpdateData HeartsByVideo(int id, LogAction action, int left) const {
        return {Now(id, LogType::UpdateData, action), LogDataId::DailyAdStamina, std::to_string(left)};
    }
    LogPurchase DailyBundle(int id, int remainFC) const {
        return {Now(id, LogType::PurchaseItem, LogAction::Shop), LogBundleId::BundleFreeCoin, 1, 0, remainFC, 0, {}};
    }

    /// What an honest game on a clock that is right does next: the same, a day later.
    void PassADay() {
        for (Platform::VirtualClock* clock : {&player.clock, &player.systemClock}) clock->Advance(std::chrono::days(1));
    }
};

TEST_P(ClockAheadTest, ATimedGrantRunsOnTheBackEndsTime) {
    using namespace std::chrono_literals;
    const auto video = [&](int id, int remaining) {
        return LogPurchase{Now(id, LogType::PurchaseItem, LogAction::AdReward),
                           LogBundleId::BundleRewardLife,
                           1,
                           0,
                           1'000,
                           0,
                           {{{SubscriptionLifeInfinity, remaining}}}};
    };
    // Two videos, one after the other: the game's seven minutes, then fourteen, by its clock.
    player.clock.Advance(GetParam());
    EXPECT_EQ(player.Send({video(1, 420)}).resultCode, OK);
    EXPECT_EQ(player.Send({video(2, 840)}).resultCode, OK);
    // Then a third once the clock is right again, where the game keeps the fourteen minutes from now.
    player.clock.Advance(-GetParam());
    EXPECT_EQ(player.Send({video(3, 1'260)}).resultCode, OK);

    // Twenty-one minutes of the back end's time, from no later than the five that a clock a little ahead may add.
    const auto end = ParseTime(player.Copy().staminaInfintyLimit, player.clock).value_or(Engine::UtcTime::Min());
    EXPECT_GE(end, player.systemClock.UtcNow() + 21min);
    EXPECT_LE(end, player.systemClock.UtcNow() + 5min + 21min + 10s);
}

TEST_P(ClockAheadTest, HeartsRecoverOnTheBackEndsTime) {
    const auto hearts = [&](int id, int count) {
        return LogUpdateData{Now(id, LogType::UpdateData, LogAction::PuzzleFailed), LogDataId::Stamina,
                             std::to_string(count)};
    };
    ASSERT_EQ(player.Send({hearts(1, 1)}).resultCode, OK);
    player.clock.Advance(GetParam());
    EXPECT_EQ(player.Send({hearts(2, 3)}).resultCode, RuleBroken);
    EXPECT_EQ(player.Copy().stamina, 1);

    player.clock.Advance(-GetParam());
    PassADay();
    EXPECT_EQ(player.Send({hearts(2, 3)}).resultCode, OK);
}

TEST_P(ClockAheadTest, HeartsRefilledByVideosKeepToTheBackEndsDay) {
    ASSERT_EQ(player
                  .Send({HeartsByVideo(1, LogAction::AdReward, 2), HeartsByVideo(2, LogAction::AdReward, 1),
                         HeartsByVideo(3, LogAction::AdReward, 0)})
                  .resultCode,
              OK);
    player.clock.Advance(GetParam());
    const std::vector<LogRecord> nextDay{HeartsByVideo(4, LogAction::Init, 3),
                                         HeartsByVideo(5, LogAction::AdReward, 2)};
    EXPECT_EQ(player.Send(nextDay).resultCode, RuleBroken);

    player.clock.Advance(-GetParam());
    PassADay();
    EXPECT_EQ(player.Send({HeartsByVideo(4, LogAction::Init, 3), HeartsByVideo(5, LogAction::AdReward, 2)}).resultCode,
              OK);
}

TEST_P(ClockAheadTest, TheDailyBundleKeepsToTheBackEndsDay) {
    ASSERT_EQ(player.Send({DailyBundle(1, 1'050)}).resultCode, OK);
    player.clock.Advance(GetParam());
    EXPECT_EQ(player.Send({DailyBundle(2, 1'100)}).resultCode, RuleBroken);
    EXPECT_EQ(player.Copy().freeCoin, 1'050);

    player.clock.Advance(-GetParam());
    PassADay();
    EXPECT_EQ(player.Send({DailyBundle(2, 1'100)}).resultCode, OK);
}

TEST_P(ClockAheadTest, TheDaysCountsStartAfreshOnTheBackEndsDay) {
    player.clock.Advance(GetParam());
    player.Send({LogUpdateData{Now(1, LogType::UpdateData, LogAction::Customer), LogDataId::CollectedCoin, "80"},
                 HeartsByVideo(2, LogAction::AdReward, 2)});
    player.clock.Advance(-GetParam());
    PassADay();
    EXPECT_EQ(std::pair(player.Copy().collectedCoin, player.Copy().dailyAdStamina), std::pair(0, 3));
}

TEST_P(ClockAheadTest, APresentOpensOnTheBackEndsTime) {
    Database(path, Database::IfMissing::Fail)
        .Run("INSERT INTO user_data VALUES (?, 'PresentUser', ?)", player.ids().playerId,
             R"([{"id": 2, "startAt": "2026-06-15T20:00:00Z", "items": [{"itemId": 1, "amount": 500}]}])");
    const auto receive = [&] {
        const LogItem coins{Now(1, LogType::GetItem, LogAction::Present), FreeCoin, 500, 1'500};
        return player.Send({coins, LogPresent{Now(2, LogType::Present, LogAction::Present), 2, LogPresentType::User}})
            .resultCode;
    };
    player.clock.Advance(GetParam());
    EXPECT_EQ(receive(), RuleBroken);

    player.clock.Advance(-GetParam());
    PassADay();
    EXPECT_EQ(receive(), OK);
}

INSTANTIATE_TEST_SUITE_P(Ahead, ClockAheadTest,
                         testing::Values(std::chrono::hours(1), std::chrono::days(1), std::chrono::days(365),
                                         std::chrono::days(68 * 365)),
                         [](const auto& info) {
                             return std::to_string(std::chrono::duration_cast<std::chrono::hours>(info.param).count()) +
                                    "_hours";
                         });

INSTANTIATE_TEST_SUITE_P(Forgeries, ClaimsTest, testing::ValuesIn(Forgeries), [](const auto& info) {
    std::string name = info.param.claim;
    std::ranges::replace_if(name, [](char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

} // namespace
} // namespace Orlep::Backend
