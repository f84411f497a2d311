/*
 * Tests the task list and the story list opened from it: the first-visit tutorial, prices,
 * replays, dragging between chapters, and what stays alive after closing. Each test enters a store
 * with chosen points and progress, opens the list by its button, and compares the player's data
 * before and after. Points are checked only after the list has had time to react, because the
 * effects of a tap arrive over several frames.
 */
#include "engine/Services/ISceneLoader.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ITutorialManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Screens/Story/TaskList/TaskListPresenter.h"
#include "tests/game/Screens/Story/StoryTest.h"

namespace Orlep {
namespace {

using testing::ElementsAre;

using TaskListTest = StoryTest;

TEST_F(TaskListTest, TheFirstVisitExplainsThreeRowsAndEndsWithThePlayNote) {
    // Taking Task out of the completed list makes this visit count as the first one.
    EnterStore({.edit = [](SaveData& save) { std::erase(save.completedTutorialTypeList, TutorialType::Task); }});
    Tap("TaskButton");
    for (const char* row : {"Task0", "Task1", "Task2"}) {
        // The back key must not skip a step: thirty frames later the button still stands level
        // with the row being explained.
        Do("wait TutorialButton\n back\n frames 30");
        EXPECT_NEAR(PointOf(NodeNamed("TutorialButton")).y, PointOf(NodeNamed(row)).y, 1) << row;
        Tap("TutorialButton");
    }
    WaitFor(ModalIndex::PlayNote);
    EXPECT_TRUE(Get<ITutorialManager>().IsCompleted(TutorialType::Task));
}

TEST_F(TaskListTest, TheTaskAndEpisodeListsStayUntilTheSceneEndsAndThenSayDispose) {
    EnterStore({});
    Do("tap TaskButton\n tap LookBackButton\n wait Episode1\n dismiss");
    const auto disposals = [&] {
        return std::ranges::count_if(log().lines(), [](const std::string& line) { return line.ends_with("Dispose"); });
    };
    // Dismissing closes both lists but keeps them alive. Only the change of scene below disposes
    // of them, once each.
    EXPECT_EQ(disposals(), 0);
    Get<Engine::ISceneLoader>().Load("Title").Forget();
    Wait("StartButton");
    EXPECT_EQ(disposals(), 2);
}

TEST_F(TaskListTest, ATaskTakesNothingWhenOnePointShortAndEverythingAtTheExactPrice) {
    EnterStore({.storyPoints = 19});
    Do("tap TaskButton\n tap Task2/SPButton\n frames 30");
    EXPECT_EQ(storyPoints(), 19);
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::TaskList));

    // The points change while the list is open, so the tap must go by the present value and not by
    // the one the list opened with. The price is 20, which leaves 0.
    Get<IPlayerDataController>().playerData().storyPoint = 20;
    Tap("Task2/SPButton");
    WaitUntil([&] { return Get<IFacilityManager>().HasFacility(FacilityId::C); });
    EXPECT_EQ(storyPoints(), 0);
}

TEST_F(TaskListTest, AnEpisodeOpensAlsoWhenAnotherDialogIsOpeningAsTheFadeCloses) {
    // The first way reads a new episode, and the second replays one from the story list.
    for (const char* way : {"tap Task0/SPButton", "tap LookBackButton\n tap Episode1"}) {
        SCOPED_TRACE(way);
        EnterStore({.storyPoints = 10});
        Tap("TaskButton");
        Do(way);
        Do("frames 10");
        auto& modals = Get<Corvane::IModalStateChanger>();
        modals.Push(ModalIndex::Offline);
        // Makes sure that the other dialog is really still pending, as otherwise the two openings
        // would not overlap and the test would prove nothing.
        ASSERT_TRUE(modals.isReserved());
        Wait("NextButton");
    }
}

TEST_F(TaskListTest, WithEveryStageClearedThePointsAreToppedUpToWhatTheTasksCost) {
    EnterStore({.stageNum = 1001});
    Get<ICollectionManager>().AddOwnedId(101);
    Do("tap TaskButton\n wait LookBackButton");
    // The points must come to exactly 70, so a top-up that goes too far fails like one that falls
    // short.
    EXPECT_EQ(storyPoints(), 10 + 4 * 10 + 20);
}

TEST_F(TaskListTest, EveryTaskFitsItsRowInEveryLanguage) {
    EnterStore({});
    Do("tap TaskButton\n wait LookBackButton");
    InEveryLanguage([&] {
        for (const TaskMasterData& task : Get<MasterTable<TaskMasterData>>()) {
            // Each task is shown alone, under its chapter's title. Chapter 2 gives the key
            // STORY_CHAPTER_00020.
            Get<ITaskListPresenter>().UpdateTaskList({Format("STORY_CHAPTER_{0:00000}", task.chapter * 10), {task}});
            EXPECT_THAT(textFaults(), testing::IsEmpty()) << task.label;
        }
    });
}

TEST_F(TaskListTest, TheStoryListOffersOnlyWhatWasReadAndAReplayChangesNothing) {
    EnterStoreWithOnlyEpisodesLeft(3, 2);
    const TaskProgressData before = progress();
    Do("tap TaskButton\n tap LookBackButton\n wait Episode2");
    // With two episodes of chapter 3 read, the third is not offered, and there is no later chapter
    // to turn to.
    EXPECT_FALSE(IsShown("Episode3"));
    EXPECT_FALSE(IsShown("RightButton"));

    Do("tap LeftButton\n wait Episode4");
    EXPECT_EQ(TextOf("Episode4"), Entry("Story", "STORY_EPISODE_0204"));
    Tap("Episode4");
    SkipEpisode();
    Wait("Episode4");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::TaskList, ModalIndex::StoryList));
    EXPECT_EQ(progress(), before);
    // Reading a chapter's last episode for the first time brings a collection item, as 201 for
    // chapter 1. The replay of chapter 2's last must not bring 202.
    EXPECT_FALSE(Get<ICollectionManager>().IsOwned(202));
}

TEST_F(TaskListTest, EpisodesReadOneAfterAnotherLeaveNothingListeningBehind) {
    // The day's coins have all come in, so that no customer arrives to add to the count.
    EnterStore({.storyPoints = 1000, .chapter = 3, .hasEveryFacility = true, .edit = [](SaveData& save) {
                    save.taskProgressData.readedEpisode = 0;
                    save.collectedCoin = 1'000'000;
                }});
    const auto readNext = [&] {
        Do("tap TaskButton\n tap Task0/SPButton");
        SkipEpisode();
        // Returns to the store, so that the subscriptions are counted in the same place each time.
        Dismiss();
        return world().loop().liveSubscriptions();
    };
    // The first reading is the baseline, because lists once opened stay until the scene ends. Only
    // growth after that would be a leak.
    const int afterFirst = readNext();
    readNext();
    EXPECT_EQ(readNext(), afterFirst);
    EXPECT_EQ(progress().readedEpisode, 3);
}

TEST_F(TaskListTest, TheChapterStripSnapsAfterADragButNotAfterItHasClosed) {
    EnterStoreWithOnlyEpisodesLeft(4, 0);
    Do("tap TaskButton\n tap LookBackButton\n wait Episode4");
    // Nothing of chapter 4 has been read, so the strip ends at chapter 3 and opens there.
    EXPECT_FALSE(IsShown("Chapter4"));
    const Engine::Vec2 middle = PointOf(NodeNamed("Chapter3"));
    Press(middle);
    for (const float dx : {60.F, 160.F, 260.F}) Move({middle.x + dx, middle.y});
    // The finger rests for 30 frames before it lets go, so the strip has to snap from where it was
    // dragged to and not from a fling. Moving right brings chapter 2 to the middle.
    Do("frames 30\n release\n frames 90");
    EXPECT_NEAR(PointOf(NodeNamed("Chapter2")).x, middle.x, 1);
    EXPECT_EQ(TextOf("Episode1"), Entry("Story", "STORY_EPISODE_0201"));

    // The list is closed while the strip is still moving. Opened again, it starts at chapter 3,
    // and no leftover movement may carry it elsewhere.
    Do("tap LeftButton\n back\n frames 90\n tap LookBackButton\n wait Episode4");
    EXPECT_EQ(TextOf("Episode1"), Entry("Story", "STORY_EPISODE_0301"));
}

} // namespace
} // namespace Orlep
