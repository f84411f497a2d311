#include "game/Data/DatetimeFormat.h"
#include "tests/backend/BackendFixture.h"

namespace Orlep::Backend {
namespace {

using enum ProcessLogResultCode;
using namespace std::chrono_literals;

/// A game that names whatever zone pays best, chunk by chunk, and claims in each a day's three hearts from videos and
/// its daily bundle of 50 coins.
struct ZoneForger : BackendTest {
    int nextId = 1;
    /// The free coins that the game says it holds.
    int said = 1'000;
    int days = 0;

    /// A day's claims dated now in `zone`, or in the zone of the game's clock when none is named.
    void Claim(const WireText& zone, bool withVideos = true) {
        const auto head = [&](LogType type, LogAction action) {
            return LogBase{nextId++, type, action, DatetimeFormat::ToServerText(player.clock.UtcNow()), zone};
        };
        std::vector<LogRecord> records;
        for (int left = 2; withVideos && left >= 0; --left)
            records.push_back(LogUpdateData{head(LogType::UpdateData, LogAction::AdReward), LogDataId::DailyAdStamina,
                                            std::to_string(left)});
        records.push_back(
            LogPurchase{head(LogType::PurchaseItem, LogAction::Shop), LogBundleId::BundleFreeCoin, 1, 0, said + 50, 0});
        const ProcessLogResultCode result = player.Send(records).resultCode;
        ASSERT_TRUE(result == OK || result == RuleBroken) << static_cast<int>(result);
        if (result != OK) return;
        said += 50;
        ++days;
    }

    /// The game's clock and the back end's own move on together.
    void Pass(Engine::TimeSpan span) {
        player.clock.Advance(span);
        player.systemClock.Advance(span);
    }
};

// Over a day and a half of the back end's own time, from 03:00 universal time, a game that names the zone furthest
// behind and the one furthest ahead in turn gains what a traveller gains who flies at once from the one to the other:
// the game day of 14 June twelve hours behind, then those of 15, 16 and 17 June fourteen hours ahead. A game that
// stays in one zone has two or three.
TEST_F(ZoneForger, NamingTheFurthestZonesInTurnGainsNoMoreThanTheFurthestJourney) {
    for (int halfDay = 0; halfDay < 4; ++halfDay) {
        for (const char* zone : {"-12:00", "+14:00", "-12:00", "+14:00"}) Claim(zone);
        Pass(12h);
    }
    EXPECT_EQ(days, 4);
    EXPECT_EQ(player.Copy().freeCoin, 1'000 + 4 * 50);
}

// Records that do not say their zone, as a game's from before records said, count in the zone of the game's clock.
// That is the player's to set, and may lie beyond any that a country keeps: 23 hours behind at 03:00 universal time and
// 23 ahead at 06:00 would give the game days of 13 to 16 June, where the zones that countries keep give 14 and 15. They
// count in the nearest zone that a country keeps.
TEST_F(ZoneForger, AClockInAZoneThatNoCountryKeepsOpensNoFurtherDay) {
    player.clock.SetOffset(-23h);
    Claim(std::nullopt);
    Claim("-12:00");
    Claim("+14:00");
    Pass(3h);
    player.clock.SetOffset(23h);
    Claim(std::nullopt);
    EXPECT_EQ(days, 2);
    EXPECT_EQ(player.Copy().freeCoin, 1'000 + 2 * 50);
}

// A ledger stored before it kept the daily bundle's day judges the next purchase by the time of the last, which the
// copy keeps, as it did then.
TEST_F(ZoneForger, ALedgerFromBeforeTheBundlesDayJudgesByTheLastPurchase) {
    Claim("+09:00", false);
    Database(path, Database::IfMissing::Fail).Run("UPDATE accounts SET ledger = json_remove(ledger, '$.dailyBundles')");
    Claim("+09:00", false);
    EXPECT_EQ(days, 1);
    Pass(std::chrono::days(1));
    Claim("+09:00", false);
    EXPECT_EQ(days, 2);
}

// A device may be set to a zone beyond any that a country keeps: its records name the nearest zone that one does, and
// are heard as any other's, where the back end would take them as malformed and the game its copy for its own.
TEST_F(BackendTest, TheRecordsOfADeviceBeyondEveryZoneAreHeard) {
    for (const Engine::TimeSpan zone : {20h, -20h}) {
        player.clock.SetOffset(zone);
        player.actionLog().AppendUpdateDataInt(LogDataId::StoryPoint, 5, LogAction::ReadEpisode);
        const ProcessLogApi::Result upload = player.Upload();
        ASSERT_TRUE(upload.result.has_value());
        EXPECT_EQ(upload.result->resultCode, OK) << zone / 1h;
    }
}

} // namespace
} // namespace Orlep::Backend
