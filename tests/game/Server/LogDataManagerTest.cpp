/*
 * Drives the queue of action log records through appending, saving, loading and removal, and reads
 * the outcome back as record ids or whole records. A virtual clock supplies the times and zones.
 * The saved form is a byte list plus a counter that holds the next id to give, so ids carry on
 * after a clear or a reload. Payments in a row are folded into the same three records until
 * something comes between them.
 */
#include "game/Server/LogDataManager.h"
#include "game/Server/LogUtility.h"
#include "platform/Headless/VirtualClock.h"
#include "tests/support/TestLoop.h"

#include <gmock/gmock.h>

namespace Orlep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct ActionLog : testing::Test {
    Engine::TestLog log;
    Platform::VirtualClock clock;
    LogDataManager queue{clock, log};

    ActionLog() { queue.Load(std::nullopt); }

    void AppendAny() { queue.AppendUpdateDataInt(LogDataId::StageNum, 2, LogAction::PuzzleClear); }
    void Pay(int amount) { queue.AppendCustomerCoin(amount, 1000 + amount, amount, LogAction::Customer); }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const LogRecord& record : queue.GetLogListCopy()) ids.push_back(HeadOf(record).logId);
        return ids;
    }
};

TEST_F(ActionLog, IdsWrapRoundAndOutliveClearingAndSaving) {
    // The counter is the id of the next record, so the first append takes 2147483645 itself and
    // the second starts again at 1.
    queue.Load(LogData{.logIdCounter = LogDataManager::s_LastId});
    AppendAny();
    AppendAny();
    queue.Load(queue.logData());
    EXPECT_THAT(Ids(), ElementsAre(2'147'483'645, 1));

    queue.Clear();
    EXPECT_EQ(queue.logData(), (LogData{{0, 0, 0, 0}, 2}));
}

// The records of the last payment hold its time and its zone, where the device has moved to another meanwhile.
TEST_F(ActionLog, PaymentsInARowShareTheirRecords) {
    Pay(10);
    clock.Advance(5s);
    clock.SetOffset(-3h - 30min);
    Pay(15);
    clock.Advance(5s);
    // A payment of 0 leaves the records alone: their time stays at 5 seconds, not 10, and the
    // coins stay at 10 + 15 = 25.
    Pay(0);

    const auto head = [](int id, LogType type) {
        return LogBase{id, type, LogAction::Customer, "2026-06-15T03:00:05Z", "-03:30"};
    };
    const std::vector<LogRecord> expected{
        LogUpdateData{head(1, LogType::UpdateData), LogDataId::CollectedCoinTime, "2026-06-15T03:00:05Z"},
        LogUpdateData{head(2, LogType::UpdateData), LogDataId::CollectedCoin, "15"},
        LogItem{head(3, LogType::GetItem), LogItemId::FreeCoin, 25, 1015},
    };
    EXPECT_EQ(queue.GetLogListCopy(), expected);
}

TEST_F(ActionLog, AnythingBetweenTwoPaymentsKeepsThemApart) {
    // The last case removes one record and adds one, so the list is as long as right after the
    // payment and its length alone would not show the break.
    const std::function<void()> interruptions[] = {
        [&] { AppendAny(); },
        [&] { queue.ResetCustomerCoinIndex(); },
        [&] { queue.Load(queue.logData()); },
        [&] { queue.Remove(Ids().front()), AppendAny(); },
    };
    for (const auto& interrupt : interruptions) {
        Pay(10);
        interrupt();
        const size_t before = Ids().size();
        Pay(15);
        EXPECT_EQ(Ids().size(), before + 3);
    }
}

TEST_F(ActionLog, RemovesOnlyTheNamedRecords) {
    for (int i = 0; i < 3; ++i) AppendAny();
    queue.RemoveList({2, 99});
    EXPECT_THAT(Ids(), ElementsAre(1, 3));
}

TEST_F(ActionLog, DamagedBytesAreLoggedAndLeaveAnEmptyQueueWithTheStoredCounter) {
    AppendAny();
    AppendAny();
    LogData saved = queue.logData();
    // One lost byte costs both records, yet the counter of 3 is kept, so the next record does not
    // reuse an id.
    saved.serializedLogList.pop_back();

    queue.Load(saved);
    AppendAny();
    EXPECT_THAT(Ids(), ElementsAre(3));
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST(LogItemUtility, LooksNamesUpExactly) {
    EXPECT_EQ(LogItemUtility::GetClientId("ITEM_BOMB"), LogItemId::ItemBomb);
    EXPECT_THAT([] { LogItemUtility::GetClientId("item_bomb"); },
                testing::ThrowsMessage<std::invalid_argument>("server id not find: item_bomb"));
}

} // namespace
} // namespace Orlep
