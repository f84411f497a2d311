/*
 * Checks the parsing and lookup code that game data passes through, first on small made-up values
 * and then on the tables in the assets folder. The made-up cases fix the exact borders, such as
 * the second at which a day changes or the first number too large for a list. The last test reads
 * real files by a relative path, so it depends on the working directory, and it fails when a table
 * falls behind the enumerations or stage numbers in the code.
 */
#include "engine/Core/Random.h"
#include "engine/Services/FolderAssets.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/GameDay.h"
#include "game/Data/IdList.h"
#include "game/Data/MasterTable.h"
#include "game/Data/Parameter.h"
#include "game/Data/RandomEntry.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Headless/VirtualClock.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

namespace Orlep {

namespace {

using Engine::LocalTime;
using testing::ElementsAre;

TEST(TimeTexts, RepairBuddhistYearsAndRefuseAnythingInexact) {
    const Platform::VirtualClock clock;
    // Buddhist years run 543 ahead: 2569 becomes 2026, and 2567 becomes 2024, a leap year, so its
    // 29 February is valid. 2525 is left as it stands, so not every year above the present is
    // shifted.
    EXPECT_EQ(DatetimeFormat::Parse("25690301123456", clock), LocalTime(2026, 3, 1, 12, 34, 56));
    EXPECT_EQ(DatetimeFormat::Parse("25670229000000", clock), LocalTime(2024, 2, 29));
    EXPECT_EQ(DatetimeFormat::Parse("25250301000000", clock), LocalTime(2525, 3, 1));
    EXPECT_EQ(DatetimeFormat::ParseServer("2568-01-02T03:04:05Z", clock), Engine::UtcTime(2025, 1, 2, 3, 4, 5));
    // The sign makes fourteen characters without fourteen digits, 30 February is no date, and the
    // last text has one digit too many. TryParse reports these by an empty result, Parse by
    // throwing.
    for (const char* text : {"", "20", "+5690301123456", "20260230000000", "202603011234567"}) {
        EXPECT_FALSE(DatetimeFormat::TryParse(text, clock)) << text;
        EXPECT_THROW(DatetimeFormat::Parse(text, clock), std::invalid_argument) << text;
    }
    for (const char* text : {"", "2026-06-15", "2026-06-15T12:00:00+9", "2026-06-15T12:00:00.5x"})
        EXPECT_FALSE(DatetimeFormat::TryParseRoundTrip(text, clock)) << text;
}

TEST(GameDays, ChangeAtFive) {
    const LocalTime five(2026, 6, 15, 5);
    const std::chrono::seconds second(1);
    EXPECT_TRUE(GameDay::IsResetDaily(five - second, five));
    // From five o'clock to 4:59:59 the next morning is one game day, though the calendar date
    // changes in between.
    EXPECT_FALSE(GameDay::IsResetDaily(five, LocalTime(2026, 6, 16, 4, 59, 59)));
    // Exactly at five the next reset is that same moment; a second later it is tomorrow's.
    EXPECT_EQ(GameDay::GetNextResetTime(five), five);
    EXPECT_EQ(GameDay::GetNextResetTime(five + second), LocalTime(2026, 6, 16, 5));
}

TEST(IdLists, HoldOnlyWholeNumbers) {
    EXPECT_THAT(ParseIdList("3,-7,12"), ElementsAre(3, -7, 12));
    EXPECT_TRUE(ParseIdList("").empty());
    // 2147483648 is one more than a 32-bit int holds; it must be refused, not wrapped.
    for (const char* text : {"3,,7", "3,", "1x", "2147483648"})
        EXPECT_THROW(ParseIdList(text), std::invalid_argument) << text;
}

TEST(RandomEntries, AreDrawnByWeight) {
    Engine::Random random(1);
    RandomEntry entries;
    entries.Add(5, 0);
    // An entry of weight 0 cannot be drawn, and with no weight at all the result is -1.
    EXPECT_EQ(entries.Get(random), -1);

    entries.Add(7, 100);
    entries.Add(9, 3);
    entries.Add(7, 1);
    // Removes the first 7, of weight 100, and keeps the later one of weight 1. Against the 3 of
    // entry 9, that gives 7 one draw in four, about 1000 of 4000.
    entries.Delete(7);
    std::map<int, int> draws;
    for (int draw = 0; draw < 4000; ++draw) ++draws[entries.Get(random)];
    EXPECT_EQ(draws.size(), 2U);
    EXPECT_NEAR(draws[7], 1000, 100);
}

TEST(MasterTables, NameTheirMistakes) {
    // Messages count items from one and lead from the file through the row and key to the faulty
    // list element.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{}, {"m_SeasonList": ["Fall", "Autumn"]}])",
         "Customer.json: item 2: m_SeasonList: item 2: unknown name Autumn"},
        {R"([{"m_Coins": 5}])", "item 1: unknown key m_Coins"},
        {R"([{"m_Coin": "5"}])", "item 1: m_Coin: "},
    };
    for (const auto& [text, message] : cases) {
        Platform::MemoryAssets assets;
        assets.Add("master/Customer.json", text);
        EXPECT_THAT([&] { MasterTable<CustomerMasterData>::Load(assets); },
                    testing::ThrowsMessage<Engine::AssetError>(testing::HasSubstr(message)));
    }
}

TEST(MasterTables, AStreakTakesTheHighestStepReached) {
    // The rows are out of order on purpose: the choice goes by the highest id not above the
    // streak, so 7 gives 5. A streak of 0 lies below each step and gives a row with id 0.
    const MasterTable<StreakMasterData> streaks({{.id = 5}, {.id = 1}, {.id = 3}});
    EXPECT_EQ(SelectStreak(streaks, 7).id, 5);
    EXPECT_EQ(SelectStreak(streaks, 3).id, 3);
    EXPECT_EQ(SelectStreak(streaks, 0).id, 0);
}

TEST(ShippedTables, CoverEveryStageShelfAndTutorial) {
    const Engine::FolderAssets assets("assets");
    EXPECT_GT(Parameter::Load(assets).staminaRecoverTime, 0);
    EXPECT_EQ(MasterTable<StreakMasterData>::Load(assets).size(), 3U);

    const auto stages = MasterTable<StageSummaryMasterData>::Load(assets);
    for (int number = 1; number <= ConstantParams::s_LAST_NORMAL_STAGE; ++number)
        EXPECT_TRUE(stages.Find(&StageSummaryMasterData::stageNum, number)) << number;

    const auto shelves = MasterTable<StockOrderMasterData>::Load(assets);
    // Stops at the first id that is not a member, so shelf ids must run on from 1 without a gap.
    for (int id = 1; IsMember(FacilityStock{id}); ++id)
        EXPECT_TRUE(shelves.Find(&StockOrderMasterData::stockId, FacilityStock{id})) << id;

    // A second row for the same stage and place would never be reached.
    std::set<std::pair<int, bool>> places;
    // Empty and Coin are entered beforehand because they have no row; a row for either would fail
    // the insertion below. The final size then shows that each other type has exactly one.
    std::set<TutorialType> taught = {TutorialType::Empty, TutorialType::Coin};
    for (const TutorialMasterData& row : MasterTable<TutorialMasterData>::Load(assets)) {
        EXPECT_TRUE(places.emplace(row.stageNum, row.inPuzzle).second) << row.id;
        EXPECT_TRUE(taught.insert(row.type).second) << row.id;
    }
    EXPECT_EQ(taught.size(), MemberNames(TutorialType{}).size());
}

} // namespace

} // namespace Orlep
