/*
 * Checks that the chapter, episode, script, task, prize and customer tables fit together, since
 * they refer to each other only by numbers and text keys. Most tests walk one table and look up
 * its partners in the others, naming the row in each failure. ExpectPlayable checks a script line
 * and leaves its speaker to ExpectSpeaker, which also serves the characters listed for an episode.
 * The economy test leans on some of these rules, such as one kind for each task and one price for
 * each box.
 */
#include "game/Player/SaveDataUtility.h"
#include "tests/content/ContentTest.h"

namespace Orlep {

namespace {

using Engine::Format;
using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// Valid indices run from 0 to 11.
constexpr int Backgrounds = 12;

struct StoryTables : ContentTest {
    void ExpectSpeaker(int id) {
        // A line without a speaker has the id 0 and must not be passed here; ExpectPlayable
        // filters it out.
        EXPECT_THAT(id, AllOf(Ge(1), Le(99)));
        EXPECT_TRUE(customers.Find(&CustomerMasterData::id, id)) << "no customer row for speaker " << id;
        ExpectText("CharName", Format("STR_CHAR_{0}", id));
    }

    void ExpectPlayable(const TalkData& line, int chapter) {
        SCOPED_TRACE(Format("line {0}", line.id));
        EXPECT_NE(line.side, TalkData::Side::Empty);
        // A line may have -1 for its background, which an episode may not.
        EXPECT_THAT(line.bgImageId, AllOf(Ge(-1), Le(Backgrounds - 1)));
        if (!line.talk.empty()) ExpectText(Format("CP{0}", chapter), line.talk);
        if (line.characterId != 0) ExpectSpeaker(line.characterId);
        // Without a speaker, only a line in the centre may have text. The same line on another
        // side has to be empty.
        const bool passesByItself = line.characterId == 0 && line.side != TalkData::Side::Center;
        EXPECT_TRUE(!passesByItself || line.talk.empty()) << "nobody would get to read it";
    }
};

TEST_F(StoryTables, ChaptersRunFromOneWithTitlesAndNumberedEpisodes) {
    ASSERT_THAT(chapters.dataList(), SizeIs(LastChapter));
    int expectedId = 0;
    for (const ChapterMasterData& chapter : chapters) {
        const auto row = At("Chapter", chapter.id);
        EXPECT_EQ(chapter.id, ++expectedId);
        // Keys count in tens and are padded to five digits: chapter 3 gives 30 and so
        // STORY_CHAPTER_00030.
        EXPECT_EQ(chapter.title, Format("STORY_CHAPTER_{0:00000}", chapter.id * 10));
        ExpectText("Story", chapter.title);

        // Where keeps the order of the table, so the episodes of a chapter have to be listed in
        // the order of their numbers, starting again from 1.
        const auto own = Where(episodes, &EpisodeMasterData::chapter, chapter.id);
        EXPECT_THAT(own, SizeIs(AllOf(Ge(4), Le(6))));
        int expectedNumber = 0;
        for (const EpisodeMasterData& episode : own) EXPECT_EQ(episode.episode, ++expectedNumber) << episode.id;
    }
    // The number 00130 is that of chapter 13, which has no row and so is not reached by the loop
    // above.
    for (const char* key : {"STORY_CHAPTER_00130", "STORY_CHAPTER_END", "STORY_EPISODE_ENDING"})
        ExpectText("Story", key);
}

TEST_F(StoryTables, AnIdJoinsOneEpisodeOneScriptAndOneTask) {
    // Together with the one script found for each episode below, equal sizes leave no script
    // without an episode.
    EXPECT_EQ(scripts.size(), episodes.size());
    int previousId = 0;
    for (const EpisodeMasterData& episode : episodes) {
        const auto row = At("Episode", episode.id);
        // The exchange returns the id before this one and stores the new one. Ids therefore climb
        // strictly from above 0, and none occurs twice.
        EXPECT_GT(episode.id, std::exchange(previousId, episode.id));
        EXPECT_TRUE(chapters.Find(&ChapterMasterData::id, episode.chapter));
        EXPECT_THAT(Where(scripts, &StoryData::id, episode.id), SizeIs(1));
        const auto openers = Where(tasks, &TaskMasterData::talkId, episode.id);
        // Has to stop the test, because the first opener is read on the next line.
        ASSERT_THAT(openers, SizeIs(1));
        EXPECT_EQ(std::pair(openers[0].chapter, openers[0].episode), std::pair(episode.chapter, episode.episode));
    }
    EXPECT_EQ(episodes.dataList().front().chapter, 1);
}

TEST_F(StoryTables, EpisodesCanBeListed) {
    for (const EpisodeMasterData& episode : episodes) {
        const auto row = At("Episode", episode.id);
        ExpectText("Story", episode.label);
        EXPECT_THAT(episode.bgImageId, AllOf(Ge(0), Le(Backgrounds - 1)));
        EXPECT_NE(episode.season, Season::Empty);
        // Starts with the empty position already taken, so a character without a place fails just
        // like two who share one.
        std::set taken{EpisodeMasterData::Position::empty};
        for (const auto& character : episode.characterList) {
            ExpectSpeaker(character.id);
            EXPECT_TRUE(taken.insert(character.position).second) << "no free place for " << character.id;
        }
    }
}

TEST_F(StoryTables, ScriptsCanBePlayed) {
    for (const StoryData& script : scripts) {
        const auto row = At("Story", script.id);
        const EpisodeMasterData* episode = episodes.Find(&EpisodeMasterData::id, script.id);
        // The episode gives the chapter whose string table holds the lines, so nothing below can
        // run without it.
        ASSERT_TRUE(episode);
        EXPECT_THAT(script.talkDataList, SizeIs(AllOf(Ge(12), Le(25))));
        for (const TalkData& line : script.talkDataList) ExpectPlayable(line, episode->chapter);
    }
}

TEST_F(StoryTables, ATaskIsOfExactlyOneKind) {
    for (const TaskMasterData& task : tasks) {
        const auto row = At("Task", task.id);
        EXPECT_THAT(Where(tasks, &TaskMasterData::id, task.id), SizeIs(1));
        EXPECT_THAT(task.chapter, AllOf(Ge(1), Le(AfterTheEnding)));
        // Each comparison counts as 0 or 1, so a sum of 0 is a task that does nothing and 2 is one
        // of two kinds.
        EXPECT_EQ((task.episode > 0) + (task.facility != FacilityId::Empty) + (task.gachaCount > 0), 1);
        // Holds in both directions: a task for an episode needs a talkId that exists, and any
        // other task must not carry one that does.
        EXPECT_EQ(task.episode > 0, episodes.Find(&EpisodeMasterData::id, task.talkId) != nullptr);
        EXPECT_GE(task.storyPoint, 0);
        ExpectText("Story", task.label);
    }
}

TEST_F(StoryTables, EachFacilityThatIsNeitherGivenNorSoldHasOneTask) {
    const std::vector<FacilityId> given = SaveDataUtility::GetInitialFacilityIds();
    for (size_t number = 1; number < MemberNames(FacilityId{}).size(); ++number) {
        // Turns a position in the list of names into a facility, which needs enumerators numbered
        // without gaps.
        const auto facility = static_cast<FacilityId>(number);
        const bool needsTask = facility <= FacilityId::Q && std::ranges::count(given, facility) == 0;
        // The count has to match exactly, so a facility that needs no task fails if it has one.
        EXPECT_EQ(std::ranges::count(tasks, facility, &TaskMasterData::facility), needsTask ? 1 : 0)
            << "assets/master/Task.json, facility " << NameOf(facility);
    }
}

TEST_F(StoryTables, EachChapterHasABoxThatItsTasksEmpty) {
    for (int chapter = 1; chapter <= AfterTheEnding; ++chapter) {
        SCOPED_TRACE(Format("assets/master/Gacha.json and Task.json, chapter {0}", chapter));
        const auto box = Where(prizes, &GachaMasterData::chapter, chapter);
        EXPECT_EQ(std::ranges::count(box, true, &GachaMasterData::isLast), 1);
        ExpectText("Collection", Format("STR_GACHA_BOX{0}", chapter));

        std::set<int> prices;
        int highestCount = 0;
        for (const TaskMasterData& task : Where(tasks, &TaskMasterData::chapter, chapter)) {
            if (task.gachaCount > 0) prices.insert(task.storyPoint);
            highestCount = std::max(highestCount, task.gachaCount);
        }
        // One price for all draws of a box, and at least one draw.
        EXPECT_THAT(prices, SizeIs(1));
        // The highest count has to equal the number of prizes: a box of 6 needs a task that counts
        // to 6.
        EXPECT_THAT(box, SizeIs(highestCount));
    }
    // A single row covers the whole last box, so by the checks above its own gachaCount is the
    // size of that box.
    EXPECT_THAT(Where(tasks, &TaskMasterData::chapter, AfterTheEnding), SizeIs(1));
}

} // namespace

} // namespace Orlep
