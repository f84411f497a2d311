/*
 * Tests the player's lasting progress: collection entries owned and viewed, story tasks by chapter
 * and episode, and completed tutorials. Small tables replace the authored ones where a test needs
 * exact rows, and they must be in place before a service first reads them. The tests then drive
 * the managers step by step and compare what is offered, announced or logged after each step.
 */
#include "game/Data/ITutorialManager.h"
#include "game/Data/ModalIndex.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/ITaskController.h"
#include "tests/game/Player/PlayerTest.h"

namespace Orlep {

namespace {

using testing::ElementsAre;

struct CollectionStateTest : PlayerTest {
    // Taken when the fixture is built, so it must not be used after a Restart.
    ICollectionManager& book = Get<ICollectionManager>();
};

TEST_F(CollectionStateTest, AnEntryIsNewUntilItIsViewed) {
    std::vector<bool> anyNew;
    const auto watching = book.onChangeState().Subscribe([&](bool isNew) { anyNew.push_back(isNew); });
    book.AddOwnedId(12);
    book.AddOwnedId(7);
    EXPECT_FALSE(book.IsNewGacha());
    // 12 was added first and also stands first in the table, yet 7 is selected first: the lower id
    // counts as the older.
    for (const int oldest : {7, 12}) {
        EXPECT_EQ(book.SelectOldestUnviewed(), oldest);
        book.AddViewedId(book.selectId());
    }
    EXPECT_EQ(book.SelectOldestUnviewed(), -1);
    // Two additions and two viewings give four notices. Viewing 7 still reports true because 12 is
    // unviewed; viewing 12 reports false.
    EXPECT_THAT(anyNew, ElementsAre(true, true, true, false));
    // 99 has no row in the table. Adding it is refused with an exception, while asking for its
    // detail just finds nothing.
    EXPECT_THROW(book.AddOwnedId(99), std::out_of_range);
    EXPECT_FALSE(book.GetDetail(99));
}

TEST_F(CollectionStateTest, RemovalsAreLoggedByServerId) {
    book.Load({.ownedIds = {1, 5, 7, 12, 99}, .viewedIds = {7}}, true);
    // The four ids of the table are enough; the loaded 99, which has no row, does not stand in the
    // way.
    EXPECT_TRUE(book.IsCompleted());
    book.RemoveOwnedId(7);
    EXPECT_FALSE(book.IsCompleted());
    EXPECT_FALSE(book.isViewedComplete());
    book.SetAll(false);
    EXPECT_EQ(book.collectionStateData(), CollectionStateData{});

    std::vector<int> serverIds;
    for (const LogCollection& record : Logged<LogCollection>()) {
        EXPECT_EQ(record.value, 0);
        serverIds.push_back(record.collectionId);
    }
    // Entry 7 was owned and viewed, hence 40 twice. 1, 5 and 12 were only owned and give 0, 3 and
    // 1; 99 has no server id and leaves no record.
    EXPECT_THAT(serverIds, ElementsAre(40, 40, 0, 3, 1));
}

struct TaskProgressTest : PlayerTest {
    // Restart puts empty task and gacha tables back, so a test that restarts must set these again.
    // The rows are out of order on purpose of the checks below, which expect a sorted offer.
    TaskProgressTest() {
        UseTable<GachaMasterData>({{.collectionId = 1, .chapter = 1}, {.collectionId = 5, .chapter = 2}});
        UseTable<TaskMasterData>({{.id = 23, .chapter = 2, .episode = 3, .talkId = 203},
                                  {.id = 29, .chapter = 2, .facility = FacilityId::Hb},
                                  {.id = 25, .chapter = 2, .facility = FacilityId::E},
                                  {.id = 20, .chapter = 2, .gachaCount = 1, .storyPoint = 15},
                                  {.id = 22, .chapter = 2, .episode = 2, .talkId = 202},
                                  {.id = 21, .chapter = 2, .episode = 1, .talkId = 201},
                                  {.id = 11, .chapter = 1, .episode = 1, .talkId = 101}});
    }

    static std::vector<int> IdsOf(const std::vector<TaskMasterData>& rows) {
        std::vector<int> ids;
        for (const TaskMasterData& row : rows) ids.push_back(row.id);
        return ids;
    }
    ITaskController& tasks() { return Get<ITaskController>(); }
    std::vector<int> Offered() { return IdsOf(tasks().GetCurrentTaskList()); }
};

TEST_F(TaskProgressTest, TheLastEpisodeWaitsForTheRestOfItsChapter) {
    EXPECT_EQ(tasks().GetFirstEpisode()->id, 11);
    tasks().ReadedOpneing();
    tasks().SetReadEpisode(1);
    Get<ICollectionManager>().AddOwnedId(1);
    // Chapter 2 is open. Its next unread episode comes first, then the other tasks by id. Episode
    // 22 waits for 21, and 23 is held back as the last.
    EXPECT_THAT(Offered(), ElementsAre(21, 20, 25, 29));

    tasks().SetReadEpisode(2);
    Get<FakeShelves>().owned = {FacilityId::E, FacilityId::Hb};
    EXPECT_THAT(Offered(), ElementsAre(20));
    EXPECT_FALSE(tasks().IsCurrentTaskLastEpisodeInChapter());
    // Only episodes that have been read, with the latest first and chapter 1 included.
    EXPECT_THAT(IdsOf(tasks().GetLookBackList()), ElementsAre(22, 21, 11));

    // Entry 5 belongs to chapter 2 and meets the count of 1 in task 20, the last one open besides
    // the final episode.
    Get<ICollectionManager>().AddOwnedId(5);
    EXPECT_THAT(Offered(), ElementsAre(23));
    EXPECT_TRUE(tasks().IsCurrentTaskLastEpisodeInChapter());

    tasks().SetReadEpisode(3);
    tasks().SetViewedEnding(true);
    // Reading the last episode moves on to chapter 3 with no episode read, although the table has
    // no rows for it. That is why the offer below is 999, an id outside the table, and the gacha
    // cost remains that of chapter 2.
    EXPECT_EQ(tasks().taskProgressData(), (TaskProgressData{3, 0, true}));
    EXPECT_THAT(Offered(), ElementsAre(999));
    EXPECT_EQ(tasks().GetChallengeGachaCount()->storyPoint, tasks().GetGachaCost(2));
}

TEST_F(TaskProgressTest, NegativeProgressIsRepaired) {
    // A negative chapter discards the episode as well, while a negative episode leaves the chapter
    // alone.
    tasks().Load({-1, 5});
    EXPECT_EQ(tasks().taskProgressData(), (TaskProgressData{0, 0}));
    tasks().Load({2, -3});
    EXPECT_EQ(tasks().taskProgressData(), (TaskProgressData{2, 0}));
}

struct TutorialProgressTest : PlayerTest {
    ITutorialManager& tutorials() { return Get<ITutorialManager>(); }
};

// The stages come from the authored tutorial table, which Restart does not replace. A tutorial may
// name a view without asking for a dialog, as at stage 3, and it counts as active only where a
// dialog is requested.
TEST_F(TutorialProgressTest, EachKindOpensItsOwnDialogUntilItIsCompleted) {
    const struct {
        int stage;
        bool inPuzzle;
        TutorialType type;
        std::string viewName;
        std::optional<ModalIndex> dialog;
    } cases[] = {
        {1, false, TutorialType::StageTap, "", std::nullopt},
        {3, true, TutorialType::Bomb, "TutorialModalAViewBase", std::nullopt},
        {25, false, TutorialType::Streak, "TutorialModalBViewStreak", ModalIndex::TutorialModalBase},
        {391, true, TutorialType::Kite, "PuzzleFirstGimmickViewKite", ModalIndex::TutorialGimmick},
    };
    for (const auto& due : cases) {
        SCOPED_TRACE(due.stage);
        EXPECT_EQ(tutorials().CheckTutorial(due.stage, due.inPuzzle), due.type);
        EXPECT_EQ(tutorials().viewName(), due.viewName);
        EXPECT_EQ(tutorials().isActiveTutorial(), due.dialog.has_value());
        EXPECT_EQ(TakeRequestedDialog(), due.dialog);

        tutorials().NotifyCloseModal();
        tutorials().CompleteTutorial(due.type);
        EXPECT_EQ(tutorials().CheckTutorial(due.stage, due.inPuzzle), TutorialType::Empty);
    }
}

TEST_F(TutorialProgressTest, ChecksSkipCoinRowsAndRefuseEmptyOnes) {
    UseTable<TutorialMasterData>(
        {{1, TutorialType::Coin, 5, true}, {2, TutorialType::Ice, 5, true}, {3, TutorialType::Empty, 6, true}});
    // Stage 5 has two rows. The plain lookup returns the first, Coin, while the check passes over
    // it to Ice.
    EXPECT_EQ(tutorials().GetTutorialType(5, true), TutorialType::Coin);
    EXPECT_EQ(tutorials().CheckTutorial(5, true), TutorialType::Ice);
    // A row whose type is Empty throws, unlike a stage with nothing left to show, which returns
    // Empty.
    EXPECT_THROW(tutorials().CheckTutorial(6, true), std::out_of_range);
}

TEST_F(TutorialProgressTest, EveryChangeLogsTheWholeSetInOrder) {
    tutorials().Load({TutorialType::Rule, TutorialType::EndContents, TutorialType::Rule});
    tutorials().CompleteTutorial(TutorialType::Rule);
    tutorials().CompleteTutorial(TutorialType::Empty);
    tutorials().RemoveComplete_EndContent();
    tutorials().Reset(3);
    tutorials().Reset(-1);
    // The repeated Rule is kept once, and completing it again logs nothing, so the first record
    // comes from completing Empty. Reset replaces the set instead of adding to it: 48 and 0 are
    // gone after Reset(3), and -1 leaves an empty list, which is logged too.
    EXPECT_THAT(LoggedValues(LogDataId::CompletedTutorialIds), ElementsAre("2,48,0", "2,0", "1,2,49,3", ""));
}

TEST_F(TutorialProgressTest, TheStoresTutorialsUnlockTheBoardItems) {
    tutorials().Reset(14);
    auto& play = Get<PuzzlePlayData>();
    // The flags are worked out from the completed tutorials at this call, so it has to follow
    // Reset.
    play.UpdateEnableActiveItems();
    EXPECT_TRUE(play.enableActiveHammer() && play.enableActiveArrow());
    EXPECT_FALSE(play.enableActiveHanabi() || play.enableActiveShuffle());
}

} // namespace

} // namespace Orlep
