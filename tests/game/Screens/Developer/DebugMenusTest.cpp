/*
 * Presses the rows of the developer menu in a running game and checks both what the game then
 * holds and what its action log gained. Describe() turns a log record into a short text, and the
 * expected records go through it as well, so the two sides compare as strings. NewRecords() yields
 * only what came since its last call, so a test calls it once to drop the records of its setup.
 * The rows are covered by a table of cases, each run as a test with its own game; the tests after
 * the table cover the menu's lifetime, its messages, the timers and the transfer to the server.
 */
#include "engine/Core/Format.h"
#include "engine/Scene/World.h"
#include "engine/Services/ISceneLoader.h"
#include "engine/Ui/TextField.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/LotteryUserData.h"
#include "game/Data/ServerData.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Player/IStaminaController.h"
#include "game/Player/ITaskController.h"
#include "game/Screens/Developer/ServerDebug/PlayerSnapshot.h"
#include "game/Server/IServerController.h"
#include "tests/support/StoreTest.h"

#include <functional>

namespace Orlep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A record of the action log, without its number and time: "13 item 1=5" or "13 data 2=45", the cause first.
std::string Describe(const LogRecord& record) {
    const int action = static_cast<int>(HeadOf(record).logAction);
    if (const auto* item = std::get_if<LogItem>(&record))
        return Engine::Format("{0} item {1}={2}", action, static_cast<int>(item->itemId), item->amount);
    // A record without a value reads like one with an empty text: both end in "=".
    if (const auto* data = std::get_if<LogUpdateData>(&record))
        return Engine::Format("{0} data {1}={2}", action, static_cast<int>(data->logDataId), data->value.value_or(""));
    // Other kinds show only their position in the variant, which is enough to make an unexpected
    // record visible in a failure.
    return Engine::Format("{0} record {1}", action, record.index());
}

// The amount fills both number fields, though only one of them reaches the text.
std::string Item(LogItemId id, int amount) {
    return Describe(LogItem{{.logAction = LogAction::Debug}, id, amount, amount});
}

// Most rows log with the debug cause; a record written by the game's own code on the way needs its
// cause passed in.
std::string Data(LogDataId id, std::string value, LogAction action = LogAction::Debug) {
    return Describe(LogUpdateData{{.logAction = action}, id, std::move(value)});
}

class DebugMenusTest : public StoreTest {
public:
    PlayerData& player() { return Get<IPlayerDataController>().playerData(); }

    /// The records that the action log gained since the last call.
    std::vector<std::string> NewRecords() {
        // Works on a copy, so the log itself is left as it was.
        const std::vector<LogRecord> records = Get<ILogDataManager>().GetLogListCopy();
        std::vector<std::string> added;
        for (const LogRecord& record : records)
            if (HeadOf(record).logId >= m_NextLogId) added.push_back(Describe(record));
        // One past the newest id: after a last record of 12, the next call starts at 13. An empty
        // log leaves the mark alone, and max() keeps it from falling back should the log now end
        // in a lower id.
        if (!records.empty()) m_NextLogId = std::max(m_NextLogId, HeadOf(records.back()).logId + 1);
        return added;
    }

protected:
    // Set in the constructor, which runs before SetUp() and the test body, so the option is in
    // place when the store is entered.
    DebugMenusTest() { options().developer = true; }

    /// Scrolls to the effect's row, fills in its fields and presses its button.
    void Apply(const std::string& effect, const std::string& value = "0", const std::string& value2 = "0") {
        // Needs the debug menu open or about to open. The finger only moves up, towards the later
        // rows, so within one opening a row that has left at the top is not found again: apply
        // effects in the order of their rows.
        Wait("DebugView/CloseButton");
        for (int swipes = 0; swipes < 20 && !CanTouch(effect + "/Button"); ++swipes)
            Do("press 300 1300\n move 300 1200\n move 300 800\n frames 20\n release\n frames 30");
        // Both fields are written on each call, so nothing typed for an earlier effect is left in
        // them. The text goes in as it is, which lets a test enter something that is no number.
        NodeNamed(effect + "/Input1").Get<Engine::TextField>()->SetText(value);
        NodeNamed(effect + "/Input2").Get<Engine::TextField>()->SetText(value2);
        Tap(effect + "/Button");
        // Gives the effect time to finish, along with dialogs that it opens or closes.
        PassSeconds(1);
    }

private:
    // Starting at 0, the first call returns the whole log.
    int m_NextLogId = 0;
};

// Declared early because the two types need each other: a case's check takes the fixture, and the
// fixture takes the case as its parameter.
class DebugEffectTest;
using Records = std::vector<std::string>;

/// A press of a debug row, and what it must have done, given the records that it added to the action log.
struct EffectCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string name;
    // The name of the row's node, under which Apply() finds the fields and the button.
    std::string effect;
    std::string value1 = "0";
    std::string value2 = "0";
    /// On the puzzle page, rather than in the store.
    bool inPuzzle = false;
    // Must be set, since calling an empty std::function throws. It runs after the effect has had
    // its second to finish.
    std::function<void(DebugEffectTest&, const Records&)> check;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of EffectCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const EffectCase& press, std::ostream* out) {
    *out << press.effect << " " << press.value1 << " " << press.value2;
}

class DebugEffectTest : public DebugMenusTest, public testing::WithParamInterface<EffectCase> {
public:
    // Filled before the press, for a check that the list did not change. It is public because the
    // checks are free lambdas.
    std::vector<FacilityId> facilitiesBefore;
};

TEST_P(DebugEffectTest, DoesWhatItsRowSays) {
    const EffectCase& press = GetParam();
    // The starting point that the checks count on: a case that must leave the stage alone expects
    // 40 again.
    EnterStore({.stageNum = 40, .coins = 500});
    // The two ways leave different dialogs under the menu, Setting in the store and GameOption on
    // the puzzle page, and the checks on open dialogs tell them apart.
    Do(press.inPuzzle ? "tap PuzzleButton\n tap PlayButton\n frames 400\n tap PuzzleSettingButton\n tap DebugButton"
                      : "tap SettingButton\n tap DebugButton");
    facilitiesBefore = Get<IFacilityManager>().facilityIdList();
    // Drops what entering the store and opening the menu logged, so the check gets the records of
    // the press alone.
    NewRecords();
    Apply(press.effect, press.value1, press.value2);
    press.check(*this, NewRecords());
}

/// A row that sets one value: what the game then holds, and the one record that it logs.
EffectCase SetsOne(std::string name, std::string effect, std::string typed, std::function<int(DebugEffectTest&)> read,
                   int expected, std::string record) {
    // The reader and the expected text are moved into the lambda, which must own them because the
    // table outlives this call. The second field and the page keep their defaults, so this suits
    // only rows of the store that read one value.
    return {.name = std::move(name),
            .effect = std::move(effect),
            .value1 = std::move(typed),
            .check = [read = std::move(read), expected, record = std::move(record)](DebugEffectTest& test,
                                                                                    const Records& log) {
                EXPECT_EQ(read(test), expected);
                EXPECT_THAT(log, ElementsAre(record));
            }};
}

// Built before main() runs, so the expected texts are made without a game; whatever needs one
// belongs inside a lambda. Designated initialisers must keep the order of the fields in
// EffectCase.
const EffectCase s_EffectCases[] = {
    SetsOne(
        "FreeCoinsAsTyped", "SetFreeCoin", "-50", [](DebugEffectTest& test) { return test.player().freeCoin; }, -50,
        Item(LogItemId::FreeCoin, -50)),
    SetsOne(
        "HeartsNotBelowZero", "SetStamina", "-4",
        [](DebugEffectTest& test) { return test.Get<IStaminaController>().staminaData().stamina; }, 0,
        Data(LogDataId::Stamina, "0")),
    SetsOne(
        "StoryPointsAsTyped", "SetStoryPoint", "-5", [](DebugEffectTest& test) { return test.player().storyPoint; }, -5,
        Data(LogDataId::StoryPoint, "-5")),
    {.name = "FacilitiesOfANewStore",
     .effect = "Facility",
     .value1 = "-1",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             EXPECT_THAT(test.Get<IFacilityManager>().facilityIdList(), ElementsAre(FacilityId::F, FacilityId::Ha));
             // The whole list goes into one record, as numbers joined by commas.
             EXPECT_THAT(log, ElementsAre(Data(LogDataId::FacilityIdList, "6,8")));
         }},
    {.name = "StockInPercent",
     .effect = "Stock",
     .value1 = "25",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             const IDailyManager& daily = test.Get<IDailyManager>();
             // Rules out a limit of 0, with which the next line would hold without any effect.
             EXPECT_GT(daily.collectedCoin(), 0);
             // The row takes the stock that is left, so 25 percent left means 75 collected.
             // Multiplying before dividing rounds down once: a limit of 250 gives 18750 / 100 =
             // 187.
             EXPECT_EQ(daily.collectedCoin(), daily.dailyCoinLimit() * 75 / 100);
             EXPECT_THAT(log, ElementsAre(Data(LogDataId::CollectedCoin, std::to_string(daily.collectedCoin()))));
         }},
    SetsOne(
        "StreakAsTyped", "StreakBonus", "-2", [](DebugEffectTest& test) { return test.player().streakNum; }, -2,
        Data(LogDataId::StreakNum, "-2")),
    {.name = "ToolsNotBelowZero",
     .effect = "ActiveItem",
     .value1 = "-1",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             const ItemStockData items = test.Get<IItemStockController>().itemStockData();
             EXPECT_EQ(items.activeHammer + items.activeArrow + items.activeHanabi + items.activeShuffle, 0);
             // The sum alone could hide a -1 beside a 1; four records of 0 show that each tool was
             // held at zero.
             EXPECT_THAT(log, ElementsAre(Item(LogItemId::ItemHammer, 0), Item(LogItemId::ItemBowandarrow, 0),
                                          Item(LogItemId::ItemFireworks, 0), Item(LogItemId::ItemShuffle, 0)));
         }},
    {.name = "StoryProgressNotBelowZero",
     .effect = "SetStoryProgress",
     .value1 = "3",
     .value2 = "-2",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             // Fields not named here keep their defaults, so the comparison also shows that
             // nothing but the chapter was set.
             EXPECT_EQ(test.Get<ITaskController>().taskProgressData(), (TaskProgressData{.currentChapter = 3}));
             EXPECT_THAT(log, ElementsAre(Data(LogDataId::CurrentChapter, "3"), Data(LogDataId::ReadedEpiosode, "0")));
         }},
    {.name = "ACollectionEntryThatTheMasterLacks",
     .effect = "SetCollection",
     .value1 = "99999",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             // The error must name the number that was typed, while the owned entries and the log
             // stay without it.
             EXPECT_THAT(test.log().TakeErrors(), ElementsAre(HasSubstr("99999")));
             EXPECT_THAT(test.Get<ICollectionManager>().collectionStateData().ownedIds, Not(Contains(99999)));
             EXPECT_THAT(log, IsEmpty());
         }},
    {.name = "ABonusNumberThatNoStageHas",
     .effect = "SetBonusStage",
     .value1 = "999",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             // The game does not stay at stage 40: an unknown bonus number lands on stage 20 with
             // bonus 1.
             EXPECT_EQ(test.player().stageNum, 20);
             EXPECT_EQ(test.player().bonusNum, 1);
             // Data() with an empty value ends in "=", so as a prefix it accepts whatever list of
             // tutorials follows.
             EXPECT_THAT(log, ElementsAre(Data(LogDataId::StageNum, "20"), Data(LogDataId::BonusNum, "1"),
                                          StartsWith(Data(LogDataId::CompletedTutorialIds, "", LogAction::Init))));
         }},
    {.name = "OnlyTheBonusNumber",
     .effect = "ResetOnlyBonusStage",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             // Unlike SetBonusStage, this row keeps the stage from the setup.
             EXPECT_EQ(test.player().stageNum, 40);
             EXPECT_EQ(test.player().bonusNum, 0);
             EXPECT_THAT(log, ElementsAre(Data(LogDataId::BonusNum, "0")));
         }},
    {.name = "WinsTakeThePlayerToTheChallenges",
     .effect = "SetConsecutiveWins",
     .value1 = "5",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             const ICollectionManager& collection = test.Get<ICollectionManager>();
             EXPECT_EQ(test.player().stageNum, 1001);
             EXPECT_EQ(test.player().consecutiveWins, 5);
             EXPECT_EQ(collection.collectionStateData().ownedIds.size(), collection.masterDatas().size());
             EXPECT_EQ(test.Get<ITaskController>().taskProgressData(),
                       (TaskProgressData{.currentChapter = 13, .isViewedEnding = true}));
             // back() on an empty vector is undefined, so the test stops here if nothing was
             // logged. Only the last record is compared, which leaves the ones before it open.
             ASSERT_FALSE(log.empty());
             EXPECT_EQ(log.back(), Data(LogDataId::ConsecutiveWins, "5"));
         }},
    {.name = "ASeasonAtOnceLogsItsNameAndClosesTheDialogs",
     .effect = "SetSeason",
     .value1 = "3",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             EXPECT_EQ(test.Get<ISeasonManager>().current(), Season::Fall);
             // The change of season logs itself too.
             EXPECT_THAT(log, ElementsAre(Data(LogDataId::Season, "3", LogAction::TransferHome),
                                          Data(LogDataId::Season, "Fall")));
             EXPECT_THAT(test.state().modals, IsEmpty());
         }},
    {.name = "ASeasonLaterLeavesTheCurrentOneAndTheDialog",
     .effect = "SetSeason",
     .value2 = "10",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             // With 0 in the first field and 10 in the second, the current season stays, and its
             // name is still logged.
             EXPECT_EQ(test.Get<ISeasonManager>().current(), Season::Spring);
             EXPECT_THAT(log, ElementsAre(Data(LogDataId::Season, "Spring")));
             EXPECT_THAT(test.state().modals, ElementsAre(ModalIndex::Setting, ModalIndex::Debug));
         }},
    SetsOne(
        "Barrier", "SetBarriar", "1", [](DebugEffectTest& test) { return int(test.player().enableBarrier); }, 1,
        Item(LogItemId::ItemBarrier, 1)),
    {.name = "TutorialsAgain",
     .effect = "ResetTutorial",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             EXPECT_THAT(test.Get<ITutorialManager>().completedTutorialTypes(), IsEmpty());
             // Two records with the same empty list, told apart only by their cause: first the
             // reset itself, then the row.
             EXPECT_THAT(log, ElementsAre(Data(LogDataId::CompletedTutorialIds, "", LogAction::Init),
                                          Data(LogDataId::CompletedTutorialIds, "")));
         }},
    {.name = "AnAdIsRefused",
     .effect = "ActiveAd",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             // The row exists but only reports an error saying that the function is not
             // implemented.
             EXPECT_THAT(test.log().TakeErrors(), ElementsAre(HasSubstr("ActiveAd の機能は実装されていません")));
             EXPECT_THAT(log, IsEmpty());
         }},
    {.name = "NoStageToClearInTheStore",
     .effect = "PuzzleStageClear",
     .check =
         [](DebugEffectTest& test, const Records& log) {
             EXPECT_THAT(log, IsEmpty());
             EXPECT_THAT(test.state().modals, ElementsAre(ModalIndex::Setting, ModalIndex::Debug));
         }},
    {.name = "NoFacilitiesDuringAStage",
     .effect = "Facility",
     .inPuzzle = true,
     .check =
         [](DebugEffectTest& test, const Records& log) {
             // Compared with the list taken just before the press, so the case does not depend on
             // which facilities the store starts with.
             EXPECT_EQ(test.Get<IFacilityManager>().facilityIdList(), test.facilitiesBefore);
             EXPECT_THAT(log, IsEmpty());
         }},
    {.name = "NoSeasonDuringAStage",
     .effect = "SetSeason",
     .value1 = "3",
     .inPuzzle = true,
     .check =
         [](DebugEffectTest& test, const Records& log) {
             // The same 3 that brings Fall in the store is ignored here, and the dialogs stay open
             // as well.
             EXPECT_EQ(test.Get<ISeasonManager>().current(), Season::Spring);
             EXPECT_THAT(log, IsEmpty());
             EXPECT_THAT(test.state().modals, ElementsAre(ModalIndex::GameOption, ModalIndex::Debug));
         }},
    {.name = "NoChallengeDuringAStage",
     .effect = "SetConsecutiveWins",
     .value1 = "5",
     .inPuzzle = true,
     .check =
         [](DebugEffectTest& test, const Records& log) {
             EXPECT_EQ(test.player().stageNum, 40);
             EXPECT_EQ(test.player().consecutiveWins, 0);
             EXPECT_THAT(log, IsEmpty());
         }},
};

// The case name ends the test name, as in Rows/DebugEffectTest.DoesWhatItsRowSays/Barrier, so a
// single row can be run by a filter.
INSTANTIATE_TEST_SUITE_P(Rows, DebugEffectTest, testing::ValuesIn(s_EffectCases),
                         [](const testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

TEST_F(DebugMenusTest, EveryEffectHasARowAndReopeningLeavesNoSubscriptionBehind) {
    EnterStore({});
    Do("tap SettingButton\n tap DebugButton\n wait DebugView/CloseButton");
    // Counts the rows of the whole menu, so adding or removing an effect means changing this
    // number.
    EXPECT_EQ(NodeNamed("DebugView/Rows").children().size(), 31U);
    Do("press DebugView/CloseButton\n release\n frames 1");
    // One frame after the release the view is still closing. That it is shown proves that the
    // empty list below comes from clearing the rows, not from a view already gone.
    ASSERT_TRUE(IsShown("DebugView/Rows"));
    EXPECT_THAT(NodeNamed("DebugView/Rows").children(), IsEmpty());
    Do("frames 40\n tap DebugButton\n wait DebugView/CloseButton");
    const auto reopen = [this] {
        Do("tap DebugView/CloseButton\n frames 40\n tap DebugButton\n wait DebugView/CloseButton");
        return Get<Engine::FrameLoop>().liveSubscriptions();
    };
    // The first round is the measure, so whatever a first opening sets up for good does not count.
    // A subscription left behind would make the second round higher.
    const int once = reopen();
    EXPECT_EQ(reopen(), once);
    EXPECT_EQ(TextOf("SetFreeCoin/Input1"), "0");
}

TEST_F(DebugMenusTest, TheMenuSaysDisposeWhenItsSceneEnds) {
    EnterStore({});
    // Both dialogs are closed before the count begins, so a view that went with its dialog would
    // not be counted.
    Do("tap SettingButton\n tap DebugButton\n wait DebugView/CloseButton\n tap DebugView/CloseButton\n frames 40\n"
       " tap SettingView/CloseButton\n frames 40");
    // An index, because the log grows during the load and an iterator into it could become
    // invalid.
    const std::size_t before = log().lines().size();
    Get<Engine::ISceneLoader>().Load("Title").Forget();
    Wait("SplashButton");
    const auto& lines = log().lines();
    // Stops at the line with which the next scope sets itself up, so later disposals stay out of
    // the count.
    const auto scene = std::ranges::find(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                                         std::string("CommonLifetimeScope Configure Start"));
    // The settings and the menu are the only views of the store that keep theirs until the scene ends.
    EXPECT_EQ(std::count(lines.begin() + static_cast<std::ptrdiff_t>(before), scene, std::string("Dispose")), 2);
}

TEST_F(DebugMenusTest, TheSaveErrorMessageOpensOverTheMenuAndEveryAnswerClosesOnlyIt) {
    EnterStore({});
    Do("tap SettingButton\n tap DebugButton");
    for (const char* answer : {"tap ConfirmModalView/YesButton", "tap ConfirmModalView/CloseButton",
                               "tap ConfirmModalView/MaskButton", "back"}) {
        Apply("TestViewSaveError");
        // Listed from the bottom to the front; after the answer only the last may be missing.
        EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Setting, ModalIndex::Debug, ModalIndex::Confirm));
        Do(answer);
        Do("frames 40");
        EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Setting, ModalIndex::Debug)) << answer;
    }
}

TEST_F(DebugMenusTest, TheTimerButtonsMakeTheUploadAndTheOffersDueAtOnce) {
    EnterStore({});
    const Engine::LocalTime now = Get<Engine::IClock>().Now();
    // Starts the upload and both offers at the present moment, so that none is due on its own and
    // only the buttons can make it so.
    Get<IServerController>().serverData()->SetProcessLogTime(now);
    LotteryUserData& offers = *Get<ILotteryDataManager>().lotteryUserData();
    offers.UpdateBargain(0, now);
    offers.UpdateRecommend(0, now);
    ASSERT_FALSE(Get<IServerController>().CanProcessLog());
    NewRecords();

    Do("tap SettingButton\n tap ServerDebugButton\n tap ProcessLogButton\n tap LotteryBargainButton\n tap "
       "LotteryRecommendButton\n frames 30");
    EXPECT_TRUE(Get<IServerController>().CanProcessLog());
    EXPECT_NE(offers.bargainBundleId, 0);
    EXPECT_NE(offers.recommendBundleId, 0);
    const Records log = NewRecords();
    // Searches for the part up to "=" only: neither the cause nor the chosen bundle is fixed, and
    // other records may lie between.
    EXPECT_THAT(log, Contains(HasSubstr(Engine::Format("data {0}=", static_cast<int>(LogDataId::BargainBundleId)))));
    EXPECT_THAT(log, Contains(HasSubstr(Engine::Format("data {0}=", static_cast<int>(LogDataId::RecommendBundleId)))));
}

TEST_F(DebugMenusTest, EffectsChangeTheRunningGameAndABadNumberChangesNothing) {
    EnterStore({.stageNum = 30, .coins = 10});
    // Starts from four, so that the drop to zero for a typed -3 can be seen.
    Get<IItemStockController>().SetSupportItem(4);
    Do("tap SettingButton\n tap DebugButton");
    Apply("SetFreeCoin", "777");
    Apply("SetFreeCoin", "abc");
    EXPECT_THAT(log().TakeErrors(), ElementsAre(HasSubstr("abc")));
    // The 777 from the valid entry is still there after "abc", which was reported and not read as
    // 0.
    EXPECT_EQ(state().coins, 777);

    Apply("SupportItem", "-3");
    EXPECT_EQ(Get<IItemStockController>().supportBomb(), 0);
    Apply("SetStage", "45");
    EXPECT_EQ(state().stage, 45);
    // The bonus number follows from the stage that was set, without a row of its own being
    // pressed.
    EXPECT_EQ(Get<IPlayerDataController>().playerData().bonusNum, 3);

    // Comes last because a change of season closes the dialogs, and Apply() could not find the
    // menu after it.
    Apply("SetSeason", "3");
    EXPECT_EQ(Get<ISeasonManager>().current(), Season::Fall);
    PassSeconds(2);
    EXPECT_THAT(state().modals, IsEmpty());
}

TEST_F(DebugMenusTest, OneMoveClearsAStageWhoseTargetsWereZeroed) {
    EnterStore({.stageNum = 50});
    Do("tap PuzzleButton\n tap PlayButton\n frames 400\n tap PuzzleSettingButton\n tap DebugButton");
    Apply("PuzzleStageClear");
    // Clears the debug menu and the options beneath it off the board in one go, so that the move
    // can be played.
    Get<Corvane::IModalStateChanger>().CloseAll();
    EXPECT_TRUE(Play());
}

TEST_F(DebugMenusTest, WhatWasUploadedComesBackAndAFailedDownloadLosesNothing) {
    EnterStore({.stageNum = 30, .coins = 640, .season = Season::Winter});
    Get<PlayerSnapshot>().ReplaceLog();
    // The replaced log holds 49 records; the same count after the failed download shows that
    // nothing was dropped or added.
    EXPECT_EQ(Get<ILogDataManager>().GetLogListCopy().size(), 49U);

    Do("tap SettingButton\n tap ServerDebugButton\n offline\n tap LoadFromServerButton\n frames 60\n online");
    EXPECT_EQ(Get<ILogDataManager>().GetLogListCopy().size(), 49U);

    // The upload comes after the login has finished, so the task is kept and polled until it is
    // done.
    const auto login = Get<IServerController>().Login();
    WaitUntil([&] { return login.isDone(); });
    Do("tap SaveToServerButton\n frames 120");
    // Changed only after the upload, so the 640 read below can only have come back from the
    // server.
    Get<IPlayerDataController>().playerData().freeCoin = 1;
    Tap("LoadFromServerButton");
    // A download that succeeds leads back to the title; the values are then read from the saved
    // game, not from the running one.
    WaitFor(MenuIndex::Title);
    EXPECT_EQ(SavedGame().playerData.freeCoin, 640);
    EXPECT_EQ(SavedGame().playerData.stageNum, 30);
    EXPECT_EQ(SavedGame().season, Season::Winter);
}

} // namespace
} // namespace Orlep
