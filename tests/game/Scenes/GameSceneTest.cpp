/*
 * Starts the Game scene from the states it can be found in and checks what comes up first: the
 * opening story, the store, the title or a suspended stage. The tests change live services or the
 * save that EnterStore begins with, then go through a restart or the background, and read the
 * result from the page shown, the services and the save on disk.
 */
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/ITaskController.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Server/IServerController.h"
#include "platform/Local/LocalNotifications.h"
#include "tests/support/StoreTest.h"
#include "tests/support/TextBoard.h"

namespace Orlep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Key;
using GameSceneTest = StoreTest;

TEST_F(GameSceneTest, ANewGameShowsTheOpeningAndTheFirstEpisodeBeforeTheStore) {
    options().scene = "Game";
    Do(R"(tap OpeningView/CloseButton
          tap SkipButton
          tap StoryView/CloseButton
          tap HelpTutorialView/CloseButton
          wait TutorialButton)");
    EXPECT_EQ(Get<ITaskController>().taskProgressData(), (TaskProgressData{.currentChapter = 1, .readedEpisode = 1}));
    EXPECT_EQ(state().hearts, 3);
    EXPECT_THAT(state().modals, testing::IsEmpty());
}

TEST_F(GameSceneTest, TheBackgroundSavesAndSchedulesRemindersWhichComingBackRemoves) {
    EnterStore({});
    Get<IDailyManager>().AddCollectedCoin(5);
    Background();
    EXPECT_EQ(SavedGame().collectedCoin, 5);
    // ElementsAre wants these three ids, in this order and no others, so a reminder that is
    // missing or extra fails the test.
    EXPECT_THAT(Get<Platform::LocalNotifications>().scheduled(), ElementsAre(Key(300001), Key(300002), Key(300003)));
    Foreground();
    EXPECT_THAT(Get<Platform::LocalNotifications>().scheduled(), testing::IsEmpty());
}

TEST_F(GameSceneTest, TheStoreOpensOffline) {
    SetOnline(false);
    EnterStore({});
    EXPECT_TRUE(CanTouch("PuzzleButton"));
}

TEST_F(GameSceneTest, AnAccountThatHasMovedLeadsToTheTitleWithItsIds) {
    EnterStore({});
    const std::string playerId = Get<IServerController>().serverData()->playerId;
    // The id is changed in the live server data and has to outlast the restart, since the title
    // must still show it beside the unchanged player id.
    Get<IServerController>().serverData()->deviceId = "the old device";
    Restart();
    faults().Set(Platform::Fault::Slow, 1);
    WaitUntil([&] { return sceneName() == "Title"; }, "the title");
    EXPECT_EQ(Get<IServerController>().serverData()->playerId, playerId);
    EXPECT_EQ(Get<IServerController>().serverData()->deviceId, "the old device");
}

TEST_F(GameSceneTest, AResumedStageSkipsTheStoreButKeepsItsDayAndItsPurchases) {
    const auto stage = Puzzle::StageFromText({"1 2 1", "3 1 4"}, {{PieceType::Piece01, 30}});
    Overlay("PuzzleStage/000003.json", Puzzle::WriteStage(stage, Puzzle::JsonStyle::Compact));
    EnterStore({.stageNum = 3, .edit = [](SaveData& save) { save.collectedCoin = 150; }});
    Do("tap PuzzleButton\ntap PlayButton");
    // The restart resumes a stage only from its file, so the file must exist before the game goes
    // down.
    WaitUntil([&] { return Get<Puzzle::IPuzzleSaveDataManager>().Exists(); }, "the stage to be suspended");
    Restart();
    WaitFor(MenuIndex::Puzzle);
    EXPECT_FALSE(IsShown("CandyStoreGameView"));
    EXPECT_EQ(Get<PuzzlePlayData>().stageNum(), 3);

    Get<IFacilityManager>().AddFacility(FacilityId::Manekineko);
    JumpClock(18h);
    // Without this the second restart would resume the stage again, and the store, which shows the
    // new day's count and the facility, would not open.
    Get<Puzzle::IPuzzleSaveDataManager>().Clear();
    Restart();
    WaitFor(MenuIndex::CandyStore);
    EXPECT_EQ(Get<IDailyManager>().collectedCoin(), 0);
    EXPECT_TRUE(IsShown("Facility_Manekineko"));
}

} // namespace
} // namespace Orlep
