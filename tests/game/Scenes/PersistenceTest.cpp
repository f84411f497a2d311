/*
 * Earns progress through taps on the store and a board, then follows it to the save file, a new
 * scene and the back end's copy. PlayAWhile is the common groundwork: it leaves the game in the
 * store with coins earned, one hammer spent and the stage cleared. The tests differ in what is
 * taken away around it, the network or the disk, and the last one moves the clock instead to check
 * what time gives back.
 */
#include "game/Player/IDailyManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IStaminaController.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/IServerController.h"
#include "tests/support/BoardTest.h"

namespace Orlep::Puzzle {
namespace {

using namespace std::chrono_literals;

/// What the player earns by real taps must reach the save, the next scene and the back end.
class PersistenceTest : public BoardTest {
protected:
    static constexpr int Stage = 3;
    // The starting amount is also the mark to beat: coins above it show that play has earned
    // something.
    static constexpr int NewGameCoins = 1000;

    /// Serves a customer, spends a hammer and clears a stage.
    void PlayAWhile() {
        // Rows are listed from the top while cells count from the bottom left, so {0, 2} is the
        // first Stone and {1, 0} the 1 between 3 and 4.
        const auto stage = StageFromText({"Stone Stone Stone", "1 2 1", "3 1 4"}, {{PieceType::Piece01, 3}});
        Overlay("PuzzleStage/000003.json", WriteStage(stage, JsonStyle::Compact));
        EnterStore({.stageNum = Stage, .coins = NewGameCoins, .edit = [](SaveData& save) {
                        // The customer is in the Payment state from the start, so the tap on
                        // Customer02 does not depend on an order being served first.
                        save.customerDataList.push_back({"a", 2, CustomerData::State::Payment, true, save.season});
                        save.serverData->termConfirmLanguage = "en";
                    }});
        PassSeconds(2);
        Do("tap Customer02\n frames 300\n tap PuzzleButton\n tap PlayButton");
        WaitForPage(MenuIndex::Puzzle);
        WaitForTurnEnd();
        // One hammer goes here, and the tests that call this expect two left.
        Do("tap UseHammerButton\n frames 40");
        TapCell({0, 2});
        PassSeconds(3);
        WaitForTurnEnd();
        // The swap lifts the 1 of the bottom row into the place of the 2 above it: 1 2 1 becomes 1
        // 1 1, which meets the goal of three at once.
        DragCell({1, 0}, BoardStep::Up);
        WaitFor(ModalIndex::PuzzleClear);
        PassSeconds(5);
        Tap("MaskButton");
        WaitForPage(MenuIndex::CandyStore);
        LeavePuzzle();
    }

    // Loads the account from the back end and turns it into a SaveData, so that it compares field
    // by field with the local save. Both value() calls need an answer that holds user data.
    SaveData ServersCopy() {
        const auto loaded = Get<IServerController>().LoadUserData();
        WaitUntil([&] { return loaded.isDone(); });
        return SaveDataUtility::CreateSaveDataFromServerData(loaded.result().result.value().userData.value(),
                                                             std::make_shared<ServerData>(),
                                                             Get<MasterTable<CollectionMasterData>>(), clock());
    }
};

TEST_F(PersistenceTest, OfflinePlayReachesTheBackEndAtTheNextOnlineStart) {
    SetOnline(false);
    PlayAWhile();
    SetOnline(true);
    Restart();
    WaitForPage(MenuIndex::CandyStore);
    // The back end's copy is complete only once it has worked through the uploaded log, so it must
    // not be loaded earlier.
    WaitUntil([&] { return HasLogged("processed log"); }, "the upload");

    const SaveData save = SavedGame();
    // These two guard the comparisons below, which would also hold between two games that had
    // earned nothing.
    ASSERT_GT(save.playerData.freeCoin, NewGameCoins);
    ASSERT_FALSE(save.collectionStateData.ownedIds.empty());
    const SaveData copy = ServersCopy();
    EXPECT_EQ(copy.playerData.freeCoin, save.playerData.freeCoin);
    EXPECT_EQ(copy.playerData.storyPoint, save.playerData.storyPoint);
    EXPECT_EQ(copy.playerData.stageNum, Stage + 1);
    EXPECT_EQ(copy.itemStockData.activeHammer, 2);
    EXPECT_EQ(copy.staminaData.stamina, save.staminaData.stamina);
    EXPECT_EQ(copy.collectedCoin, save.collectedCoin);
    EXPECT_EQ(copy.collectionStateData, save.collectionStateData);
}

TEST_F(PersistenceTest, ATripToTheTitleWithAFullDiskLosesNothing) {
    PlayAWhile();
    const GameState before = state();
    const std::string file = ReadFile("SaveData.dat");
    const auto queued = Get<ILogDataManager>().GetLogListCopy();
    faults().Set(Platform::Fault::DiskFull);
    Do(R"(tap SettingButton
          tap TitleButton
          tap StartButton
          tap ConsentGeneralButton)");
    WaitUntil([&] { return sceneName() == "Game"; }, "the game");
    WaitForPage(MenuIndex::CandyStore);

    // The file is unchanged, so the coins, stage and hammers checked next were carried through the
    // title in memory.
    EXPECT_EQ(ReadFile("SaveData.dat"), file);
    EXPECT_EQ(state().coins, before.coins);
    EXPECT_EQ(state().stage, Stage + 1);
    EXPECT_EQ(Get<IItemStockController>().activeHammer(), 2);
    // The trip may add entries to the queue but must not drop one that was waiting.
    EXPECT_THAT(Get<ILogDataManager>().GetLogListCopy(), testing::IsSupersetOf(queued));
}

TEST_F(PersistenceTest, HeartsAndStockComeBackWhileTheGameIsAway) {
    EnterStore({.edit = [](SaveData& save) { save.collectedCoin = 150; }});
    Get<IStaminaController>().Use(2);
    Do("background\n clock +2400\n foreground");
    // From three hearts, two are used and one is left. The numbers fit a heart every 1800 seconds:
    // 2400 seconds give one back and run 600 into the next, which leaves 1200.
    EXPECT_EQ(state().hearts, 2);
    EXPECT_NEAR(Get<IStaminaController>().GetNextRecoverTime(), 1200, 1.5);
    EXPECT_EQ(Get<IDailyManager>().GetRemainingCoin(), 0);

    JumpClock(17h);
    EXPECT_EQ(Get<IDailyManager>().GetRemainingCoin(), 150);
    Get<IDailyManager>().AddCollectedCoin(10);
    Do("clock +3600\n restart\n wait SettingButton");
    // The 10 coins taken on the new day still count after the hour and the restart: 150 - 10 =
    // 140.
    EXPECT_EQ(Get<IDailyManager>().GetRemainingCoin(), 140);
}

} // namespace
} // namespace Orlep::Puzzle
