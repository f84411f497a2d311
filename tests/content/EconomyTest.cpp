/*
 * Plays the whole story as bookkeeping, without a board: stages earn points, tasks spend them, and
 * the task controller answers with the next list until the chapter changes. Do is the one step of
 * that loop, and Read and Draw carry out two of its kinds of task. The shelves, the collection and
 * the progress are shared by all steps, so a finished task shapes the lists that follow. The tests
 * then compare the number of cleared stages with the number of stages there are.
 */
#include "engine/Core/Random.h"
#include "framework/Common/EngineLogger.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/Parameter.h"
#include "game/Player/CollectionManager.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Player/TaskController.h"
#include "game/Server/LogDataManager.h"
#include "platform/Headless/VirtualClock.h"
#include "tests/content/ContentTest.h"
#include "tests/game/Player/StoreFakes.h"

#include <iostream>

namespace Orlep {

namespace {

using ConstantParams::s_LAST_NORMAL_STAGE;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr size_t TaskRows = 4;

/// A player who clears the stages in order, and clears one only when the task that they want is too dear.
/// Which of the listed tasks that is, is left to chance.
struct Economy : ContentTest {
    Economy() {
        shelves.Load(SaveDataUtility::GetInitialFacilityIds());
        progress.ReadedOpneing();
    }

    /// Past the last normal stage, only as many stages pay as the last box needs.
    int LastPayingStage() const {
        const TaskMasterData lastBox = progress.GetChallengeGachaCount().value_or(TaskMasterData{});
        // The division drops a part of a stage: at 10 points a stage, a box of 3 draws at 25
        // points adds 75 / 10 = 7 stages.
        return s_LAST_NORMAL_STAGE + lastBox.storyPoint * lastBox.gachaCount / pointsPerStage;
    }

    void Do(const TaskMasterData& task) {
        // Clears no more stages than the price needs. With 5 points, a price of 12 and 10 points a
        // stage, one stage makes 15 and 3 are left over. A reward of zero would keep this loop
        // from ending.
        for (; points < task.storyPoint; ++cleared) points += pointsPerStage;
        points -= task.storyPoint;
        // The order of these branches matters only if a task is of several kinds, which the story
        // table tests rule out.
        if (task.episode > 0)
            Read(task);
        else if (task.gachaCount > 0)
            Draw(task.chapter);
        else
            shelves.AddFacility(task.facility);
    }

    void Read(const TaskMasterData& task) {
        progress.SetReadEpisode(task.episode);
        for (const EpisodeMasterData& episode : Where(episodes, &EpisodeMasterData::id, task.talkId)) {
            // The letter counts towards the collection that the first test expects to be complete.
            if (episode.letterId > 0) book.AddOwnedId(episode.letterId);
        }
    }

    void Draw(int chapter) {
        const GachaMasterData* prize = prizes.FindIf(
            [&](const GachaMasterData& row) { return row.chapter == chapter && !book.IsOwned(row.collectionId); });
        // Leaves only this method; the check around Do in FinishChapter then stops the chapter.
        ASSERT_TRUE(prize) << "a task asks for more prizes than the box holds";
        book.AddOwnedId(prize->collectionId);
    }

    void FinishChapter(int chapter) {
        // The list is fetched anew for each task, because the one just done changes what is
        // offered. An empty list ends the loop too, and the caller sees from the chapter number
        // whether the story moved on.
        for (auto list = progress.GetCurrentTaskList(); !list.empty(); list = progress.GetCurrentTaskList()) {
            ASSERT_LE(list.size(), TaskRows) << "a task is hidden";
            ASSERT_NO_FATAL_FAILURE(Do(list[random.Range(0, static_cast<int>(list.size()))]));
            if (progress.currentChapter() != chapter) return;
        }
    }

    void MeetCustomers() {
        for (const CustomerMasterData& customer : customers) {
            // Customers who have no weight or no season are left out, so a collection entry that
            // hangs on one of them alone would stay missing.
            if (customer.chapter <= progress.currentChapter() && customer.weight > 0 && !customer.seasonList.empty())
                book.AddOwnedId(customer.collectionId);
        }
    }

    const int pointsPerStage = Parameter::Load(assets).rewardStoryPoint;
    int points = SaveDataUtility::CreateInitialPlayerData().storyPoint;
    int cleared = 0;

    // The fixed seed makes every run pick the same tasks.
    Engine::Random random{1};
    Platform::VirtualClock clock;
    Corvane::EngineLogger logger{log};
    LogDataManager actionLog{clock, log};
    FakeShelves shelves;
    CollectionManager book{entries, actionLog};
    // Built last, because it is handed the shelves and the collection declared above it.
    TaskController progress{{logger, tasks, prizes, shelves, book}};
};

TEST_F(Economy, TheStagesPayForTheStoryAndTheWholeCollection) {
    for (int chapter = 1; chapter <= LastChapter; ++chapter) {
        std::cout << "Chapter " << chapter << " opens after " << cleared << " stages\n";
        ASSERT_NO_FATAL_FAILURE(FinishChapter(chapter)) << "in chapter " << chapter;
        ASSERT_EQ(progress.currentChapter(), chapter + 1) << "the story is stuck";
    }
    std::cout << "The ending comes after " << cleared << " stages\n";
    EXPECT_THAT(cleared, AllOf(Ge(900), Le(s_LAST_NORMAL_STAGE)));

    // The last box must not depend on points left over from the story.
    cleared = s_LAST_NORMAL_STAGE;
    // Starts the last box with nothing in hand, so that each of its draws is paid by stages after
    // the last normal one.
    points = 0;
    FinishChapter(AfterTheEnding);
    EXPECT_LE(cleared, LastPayingStage());
    // Comes after the last chapter, since customers are let in by the chapter reached.
    MeetCustomers();
    EXPECT_TRUE(book.IsCompleted());
}

TEST_F(Economy, TheFirstListHasTheRowsThatItsTutorialPointsAt) {
    // The first episode is played after the opening, and the store treats it as read when it ends.
    progress.SetReadEpisode(1);
    const std::vector<TaskMasterData> list = progress.GetCurrentTaskList();
    // Stops the test here if the list is short, as the rows are read by index below.
    ASSERT_GE(list.size(), 3U);
    EXPECT_GT(list[0].episode, 0);
    EXPECT_LE(list[0].storyPoint, points + pointsPerStage) << "the first stage should pay for an episode";
    EXPECT_GT(list[1].gachaCount, 0);
    EXPECT_NE(list[2].facility, FacilityId::Empty);
}

} // namespace

} // namespace Orlep
