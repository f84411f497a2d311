/*
 * Follows the player's record from the controllers through the save manager to the enciphered file
 * and back, through failures, resets and a copy from the server. Load fills the controllers and
 * has to succeed before Save, which gathers their values into a new record. Save answers false
 * when it refuses or fails at once. Where a test sets queued, another thread writes the disk: true
 * then means only that the record was handed over, and the test waits on a fence or on Settle
 * before it reads the file.
 */
#include "game/Save/SaveDataManager.h"
#include "engine/Core/Json.h"
#include "game/Data/ModalIndex.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Player/IStaminaController.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Save/SaveDataJson.h"
#include "game/Save/SaveDataWriter.h"
#include "game/Server/IServerController.h"
#include "tests/game/Player/PlayerTest.h"
#include "tools/Bench/LateGameSave.h"

namespace Orlep {

namespace {

using namespace std::chrono_literals;
using Platform::Fault;
using testing::ElementsAre;

struct SaveManagerTest : PlayerTest {
    SaveDataManager& saves() { return Get<SaveDataManager>(); }
    IPlayerDataController& wallet() { return Get<IPlayerDataController>(); }
    // Reads the disk itself, past the accessor and its cache, so it shows what was really written.
    std::string FileText() { return crypt.Decrypt(disk.Read("/data/SaveData.dat")).value_or(""); }
    SaveData Written() { return ReadSaveData(FileText(), clock); }

    // The restart drops the cached record, so Load has to take the late game from the disk.
    void LoadLateGame() {
        Get<ISaveDataAccessor>().Save(LateGameSave(clock.Now()));
        Restart();
        saves().Load();
    }

    void ExpectSaveError() {
        EXPECT_EQ(TakeRequestedDialog(), ModalIndex::Confirm);
        EXPECT_EQ(Get<FakeConfirm>().info.title, "Could not save");
    }
};

TEST_F(SaveManagerTest, AFirstStartWithoutAFileSavesANewGame) {
    // Nothing is loaded yet, so the save is refused and no blank player reaches the disk.
    EXPECT_FALSE(saves().Save());
    EXPECT_TRUE(disk.files().empty());
    saves().Load();
    ASSERT_TRUE(saves().Save());

    const SaveData save = Written();
    EXPECT_EQ(save.playerData.freeCoin, 1000);
    EXPECT_EQ(save.playerData.stageNum, 1);
    EXPECT_EQ(save.staminaData.stamina, 3);
    EXPECT_EQ(save.itemStockData, (ItemStockData{3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(save.taskProgressData.currentChapter, 0);
    EXPECT_EQ(save.season, Season::Summer);
    EXPECT_EQ(std::pair(save.dailyAdStamina, save.dailyAdStock), std::pair(3, 3));
}

TEST_F(SaveManagerTest, EveryValueSurvivesTheTripThroughTheControllers) {
    LoadLateGame();
    EXPECT_EQ(Get<FakeStory>().resumedStoryId, 1203);
    EXPECT_EQ(Get<FakeCustomers>().coinsOfferedAtLoad, 200 - 31);
    EXPECT_EQ(Get<IStaminaController>().CreateViewData().staminaMax, 9);

    ASSERT_TRUE(saves().Save());
    // Compares the whole text, so a value that a controller drops or alters on the way fails here
    // without a check of its own.
    EXPECT_EQ(FileText(), WriteSaveData(LateGameSave(clock.Now()), clock));
}

TEST_F(SaveManagerTest, AFailedSaveIsShownAndLosesNothingOnATripToTheTitle) {
    LoadLateGame();
    for (const Fault fault : {Fault::DiskFull, Fault::FileFail}) {
        const std::string before = FileText();
        // Puts the controllers ahead of the file, so that the values checked after the trip cannot
        // have come from the file.
        wallet().SubCoin(5);
        const int coins = wallet().GetHaveCoin();
        const int hammers = Get<IItemStockController>().AddActiveHammer(1);
        faults.Set(fault, 1);
        EXPECT_FALSE(saves().Save());
        ExpectSaveError();
        EXPECT_EQ(FileText(), before);

        faults.Clear();
        // Unlike Restart, this keeps what the process remembers. The next Load must take the
        // refused record from there and not the older one on the disk.
        ReenterScene();
        saves().Load();
        EXPECT_EQ(wallet().GetHaveCoin(), coins);
        EXPECT_EQ(Get<IItemStockController>().activeHammer(), hammers);
    }
}

// The disk is written on a thread of its own: a save that it refuses there is heard of a frame later.
TEST_F(SaveManagerTest, AFailureOnTheWayToTheDiskIsShownAndTheRetryWritesTheLastRecord) {
    queued.emplace(files);
    LoadLateGame();
    // The fence stands for the writes queued so far, and waiting on it tells whether they
    // succeeded. A failed ASSERT_TRUE leaves only the lambda; the test itself goes on.
    const auto settle = [this] { ASSERT_TRUE(queued->AwaitFence(queued->Fence())); };
    // Waits for the first save, so that neither the text read next nor the fault set later meets a
    // write still under way.
    settle();
    const std::string before = FileText();
    wallet().SubCoin(5);
    const int coins = wallet().GetHaveCoin();
    faults.Set(Fault::FileFail, 1);
    EXPECT_TRUE(saves().Save());
    EXPECT_FALSE(queued->AwaitFence(queued->Fence()));
    // The temporary file's write failed, so it was never renamed over the save.
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(disk.Exists("/data/SaveData.tmp"));
    faults.Clear();

    Frames();
    ExpectSaveError();
    EXPECT_THAT(Get<FakeConfirm>().info.info, testing::HasSubstr("Shall we try to save again?"));
    // Yes only asks for the retry; the frames that follow let it happen, and settle then waits for
    // the disk.
    Get<FakeConfirm>().info.yesCallback();
    Frames();
    settle();
    EXPECT_EQ(Written().playerData.totalCoin(), coins);
    Frames();
    // The first dialog was taken above, so nothing here means that the retry brought no second
    // one.
    EXPECT_EQ(TakeRequestedDialog(), std::nullopt);
}

// A record refused at once after one that the disk refused later is the newer of the two, and the retry writes it.
TEST_F(SaveManagerTest, ARetryAfterBothKindsOfFailureWritesTheNewestRecord) {
    queued.emplace(files);
    LoadLateGame();
    ASSERT_TRUE(queued->AwaitFence(queued->Fence()));
    faults.Set(Fault::FileFail, 1);
    wallet().SubCoin(5);
    EXPECT_TRUE(saves().Save());
    EXPECT_FALSE(queued->AwaitFence(queued->Fence()));
    faults.Set(Fault::DiskFull);
    wallet().SubCoin(5);
    // The balance tells the two records apart: the first holds 5 coins less than the late game,
    // the second 10 less. The retry has to write the second.
    const int coins = wallet().GetHaveCoin();
    EXPECT_FALSE(saves().Save());
    ExpectSaveError();
    faults.Clear();

    Frames();
    Get<FakeConfirm>().info.yesCallback();
    Frames();
    ASSERT_TRUE(queued->AwaitFence(queued->Fence()));
    EXPECT_EQ(Written().playerData.totalCoin(), coins);
}

// A quit waits for the disk, and tells of a failure there while the game can still show it.
TEST_F(SaveManagerTest, SettlingWaitsForTheDiskAndShowsAFailureThere) {
    queued.emplace(files);
    LoadLateGame();
    wallet().SubCoin(5);
    EXPECT_TRUE(saves().Save());
    EXPECT_TRUE(Get<SaveDataWriter>().Settle());
    EXPECT_EQ(Written().playerData.totalCoin(), wallet().GetHaveCoin());

    faults.Set(Fault::FileFail, 1);
    wallet().SubCoin(5);
    EXPECT_TRUE(saves().Save());
    // No frame runs between the failure and the dialog: Settle itself has to show it, as a game
    // that quits may have no next frame.
    EXPECT_FALSE(Get<SaveDataWriter>().Settle());
    ExpectSaveError();
}

TEST_F(SaveManagerTest, PendingGrantsAndTheNewDayComeBeforeTheRecord) {
    LoadLateGame();
    // Runs inside Save, before the record is made. The 100 free coins must be in the file, while
    // the 100 collected coins must be gone: the clock has moved on a day, and the new day sets
    // them to 0 after the grant. In the other order 100 would be left.
    const auto pending = saves().onBeforeSave().Subscribe([this] {
        wallet().AddFreeCoin(100);
        Get<IDailyManager>().AddCollectedCoin(100);
    });
    clock.Advance(24h);
    saves().Save();
    EXPECT_EQ(Written().playerData.freeCoin, 112);
    EXPECT_EQ(Written().collectedCoin, 0);
}

TEST_F(SaveManagerTest, AClockSetBackADayAndForwardAgainDoesNotRefillTheDay) {
    saves().Load();
    IDailyManager& day = Get<IDailyManager>();
    // Uses one up, so that a refill would show.
    day.SubDailyAdStamina();
    const int left = day.dailyAdStamina();
    // The date goes back a day and then returns to where it began. The second jump runs forward,
    // yet reaches no day that was not seen before, so it must not refill either.
    for (const auto jump : {-24h, 24h}) {
        clock.Advance(jump);
        ASSERT_TRUE(saves().Save());
        Restart();
        saves().Load();
        EXPECT_EQ(Get<IDailyManager>().dailyAdStamina(), left) << "after " << jump.count() << " hours";
    }
    // The next day still comes.
    clock.Advance(24h);
    Get<IDailyManager>().CheckChangeDay();
    EXPECT_GT(Get<IDailyManager>().dailyAdStamina(), left);
}

// A stage before the first would leave the store's button with no stage to open.
TEST_F(SaveManagerTest, NegativeBalancesAreTakenAsNoneAndStagesBeforeTheFirstAsTheFirstAtTheLoad) {
    // 0 is not negative, but it is still before the first stage, so it too must become 1.
    for (const int stage : {-3, 0}) {
        SaveData edited = LateGameSave(clock.Now());
        edited.playerData.freeCoin = -100;
        edited.itemStockData.activeHammer = -3;
        edited.playerData.stageNum = stage;
        edited.playerData.bonusNum = stage;
        Get<ISaveDataAccessor>().Save(edited);
        Restart();
        saves().Load();
        EXPECT_EQ(wallet().playerData().freeCoin, 0);
        // Only the negative balance is lifted; the paid coins beside it stay as they were.
        EXPECT_EQ(wallet().playerData().paidCoin, edited.playerData.paidCoin);
        EXPECT_EQ(Get<IItemStockController>().itemStockData().activeHammer, 0);
        EXPECT_EQ(wallet().playerData().stageNum, 1) << stage;
        EXPECT_EQ(wallet().playerData().bonusNum, 1) << stage;
    }
}

TEST_F(SaveManagerTest, DamagedLogBytesCostOnlyTheLog) {
    SaveData save = LateGameSave(clock.Now());
    save.logData.serializedLogList = {255, 255, 255, 127, 1};
    Get<ISaveDataAccessor>().Save(save);
    saves().Load();
    EXPECT_EQ(log.TakeErrors().size(), 1U);

    ASSERT_TRUE(saves().Save());
    // The log starts again empty, but its counter stays at 51, so new entries do not reuse earlier
    // ids.
    EXPECT_EQ(Written().logData, (LogData{{0, 0, 0, 0}, 51}));
    EXPECT_EQ(Written().shopUserData, save.shopUserData);
}

TEST_F(SaveManagerTest, AHalfLoadedPlayerIsNeverSaved) {
    LoadLateGame();
    // The load now throws part of the way, with some controllers filled anew and others not. The
    // good load before it must not let Save through.
    Get<FakeShelves>().failsToLoad = true;
    EXPECT_ANY_THROW(saves().Load());
    EXPECT_FALSE(saves().Save());
}

TEST_F(SaveManagerTest, AResetEndsSavingOnlyWhenItWasWritten) {
    LoadLateGame();
    const auto identity = Get<IServerController>().serverData();
    faults.Set(Fault::DiskFull);
    EXPECT_FALSE(saves().Reset(identity, {}));
    ExpectSaveError();
    // A reset that was not written changes nothing: the old record still loads, the received
    // presents are still listed, and saving goes on.
    EXPECT_EQ(Get<ISaveDataAccessor>().Load(false)->playerData.stageNum, 1014);
    EXPECT_FALSE(identity->allPresentReceivedIds.empty());
    faults.Clear();
    EXPECT_TRUE(saves().Save());

    EXPECT_TRUE(saves().Reset(identity, {.logIdCounter = 8}));
    // The controllers still hold the old player, and a save now would put that player over the new
    // game.
    EXPECT_FALSE(saves().Save());
    EXPECT_FALSE(Get<Puzzle::IPuzzleSaveDataManager>().Exists());
    const SaveData save = Written();
    EXPECT_EQ(save.playerData.stageNum, 1);
    EXPECT_THAT(save.facilityIdList, ElementsAre(FacilityId::F, FacilityId::Ha, FacilityId::P));
    // The player's id outlives the reset, while the list of received presents is emptied.
    EXPECT_EQ(save.serverData->playerId, "012345678");
    EXPECT_TRUE(save.serverData->allPresentReceivedIds.empty());
    EXPECT_EQ(save.logData.logIdCounter, 8);
}

TEST_F(SaveManagerTest, AnIdGivenAfterTheLoadReachesTheNextScene) {
    LoadLateGame();
    // Changed in memory without a save, so the file still has the former id and the new one has to
    // be carried over to the next scene.
    Get<IServerController>().serverData()->playerId = "999999999";
    ReenterScene();
    saves().Load();
    EXPECT_EQ(Get<IServerController>().serverData()->playerId, "999999999");
}

TEST_F(SaveManagerTest, TheServersCopyIsWrittenUntilTheNextLoad) {
    LoadLateGame();
    // From here Save writes this copy in place of what the controllers hold, until a Load takes it
    // into them.
    saves().SetServerSaveData(UserDataDelivery{
        .freeCoin = 77,
        .completedTutorialIds = "2,1",
        .itemBombInfinitLimit = "2026-06-15T04:00:00Z",
        .customerNum = INT_MAX,
        .logIdCounter = 41,
        .collectionGetFlags = std::vector{false, true, true, true},
        .shopStockRecords = std::vector<ShopStockRecordData>{{5, 1, "2026-06-14T20:00:00Z"}},
        .bargainBuyFlag = true,
        .receivedAllPresentIds = "8,9",
    });
    saves().Save();
    clock.Advance(1s);
    // The second save still writes the copy, but with its own save time, one second later.
    saves().Save();

    const SaveData save = Written();
    EXPECT_EQ(save.saveTime, "20260615120001");
    EXPECT_THAT(save.completedTutorialTypeList, ElementsAre(TutorialType::Rule, TutorialType::StageTap));
    // 04:00 UTC is 13:00 in the clock's zone, nine hours ahead. The shop time below passes
    // midnight the same way: 20:00 on the 14th becomes 05:00 on the 15th.
    EXPECT_EQ(save.itemStockData.infiniteBombLimit, Engine::LocalTime(2026, 6, 15, 13));
    // The copy tells only how many customers there are, so placeholders fill the list, and a count
    // of INT_MAX must not decide its length.
    EXPECT_LE(save.customerDataList.size(), 1000U);
    EXPECT_TRUE(save.customerDataList.at(0).isPlaceholder());
    // One past the 41 delivered, even after two saves, so a save does not move the counter on.
    EXPECT_EQ(save.logData, (LogData{{}, 42}));
    EXPECT_THAT(save.collectionStateData.ownedIds, ElementsAre(5, 12));
    EXPECT_THAT(save.shopUserData.shopStockDatas, ElementsAre(ShopStockData{5, 1, "20260615050000"}));
    EXPECT_FALSE(save.lotteryUserData.bargainBuyFlag);
    EXPECT_EQ(save.dailyAdStock, 3);
    EXPECT_THAT(save.serverData->allPresentReceivedIds, ElementsAre(8, 9));

    saves().Load();
    wallet().AddFreeCoin(1);
    saves().Save();
    // 77 from the copy and 1 added after the load, which shows that the controllers took the copy
    // over.
    EXPECT_EQ(Written().playerData.freeCoin, 78);
}

TEST_F(SaveManagerTest, AMalformedServerCopyChangesNothing) {
    LoadLateGame();
    // "3,,7" has an empty entry and cannot be read. The well-formed "1" beside it must not be
    // applied either.
    saves().SetServerSaveData(UserDataDelivery{.receivedAllPresentIds = "1", .receivedUserPresentIds = "3,,7"});
    EXPECT_FALSE(saves().Save());
    ExpectSaveError();
    // The record in memory, written out again, equals the file, so neither took a part of the
    // copy.
    EXPECT_EQ(WriteSaveData(*Get<ISaveDataAccessor>().Load(false), clock), FileText());
}

} // namespace

} // namespace Orlep
