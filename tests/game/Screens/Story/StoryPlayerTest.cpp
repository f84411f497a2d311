/*
 * Drives the story screens by scripted taps and checks the text, modals, progress and frame rate
 * that follow. The fixture starts the game in the Game scene. Most tests then enter a store with a
 * chosen chapter and number of episodes read, open the next episode from the task list, and step
 * through it tap by tap. An overlay of a table or layout is laid before the store is entered, so
 * that the game loads the replaced data. The dress rules are tested by plain calls, without a
 * running game.
 */
#include "engine/Services/IPreferences.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Screens/Story/Liberation/LiberationStoryModalPresenter.h"
#include "game/Screens/Story/Player/StoryPresenter.h"
#include "game/Screens/Story/StoryDress.h"
#include "game/Screens/Story/TalkWindow.h"
#include "tests/game/Screens/Story/StoryTest.h"

namespace Orlep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoryPlayerTest : public StoryTest {
protected:
    // Set before the game first starts, since this option decides which scene a start or restart
    // opens.
    StoryPlayerTest() { options().scene = "Game"; }

    // Takes the first row of the task list for the episode, so it needs a store where an episode
    // stands there and the points cover its price. It returns with the first line on screen and
    // not yet tapped.
    void ReadNextEpisode() { Do("tap TaskButton\n tap Task0/SPButton\n wait NextButton"); }
    // One tap either completes a line that is still typing or, on a whole line, goes on to the
    // next. A spoken line therefore takes two calls: one to finish it and one to leave it.
    void FinishLine() { Do("tap NextButton\n frames 10"); }
};

TEST_F(StoryPlayerTest, ANewGameLeadsThroughTheOpeningAndTheFirstEpisodeWhichARestartResumes) {
    Do("tap OpeningView/CloseButton\n wait NextButton");
    const std::string first = Entry("CP1", "TALK_0101_01");
    const std::string second = Entry("CP1", "TALK_0101_02");
    // The line is still typing, so only a part of it can be on screen. The tap in FinishLine then
    // completes it.
    EXPECT_NE(TextOf("Monologue"), first);
    FinishLine();
    EXPECT_EQ(TextOf("Monologue"), first);
    FinishLine();
    EXPECT_EQ(TextOf("LeftName"), Entry("CharName", "STR_CHAR_12"));

    Do("tap LogButton\n wait StoryLogView/CloseButton");
    // The log lists what has been reached so far, with a speaker's name before their line. The
    // first line is a monologue and has no name before it.
    EXPECT_EQ(TextOf("Entries"), first + " | " + Entry("CharName", "STR_CHAR_12") + " | " + second);
    // This back closes the log alone and leaves the episode open beneath it.
    Do("back\n wait NextButton");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Story));

    // A restart reopens the same episode but from its first line, not from the line that was
    // reached.
    Do("restart\n wait NextButton");
    FinishLine();
    EXPECT_EQ(TextOf("Monologue"), first);
    // The first back only brings up the close button, and the second leaves the episode. Leaving
    // counts it as read and clears the stored playing data, so that the next start has nothing to
    // resume.
    Do("back\n wait StoryView/CloseButton\n back");
    WaitFor(ModalIndex::HelpTutorial);
    EXPECT_EQ(progress(), (TaskProgressData{.currentChapter = 1, .readedEpisode = 1}));
    EXPECT_EQ(Get<IStoryRepository>().storyPlayingData(), StoryPlayingData{});
}

TEST_F(StoryPlayerTest, ALineTypingOutKeepsTheFullFrameRateAndAWholeOneDoesNot) {
    const Engine::FrameLoop& loop = world().loop();
    Do("tap OpeningView/CloseButton\n wait NextButton\n frames 2");
    EXPECT_TRUE(loop.keepsFullRate());
    FinishLine();
    EXPECT_FALSE(loop.keepsFullRate());
    Do("tap NextButton\n frames 2");
    EXPECT_TRUE(loop.keepsFullRate());
    // No tap comes here: the line types out by itself within these frames, and the rate drops
    // without the player's help.
    Do("frames 1800");
    EXPECT_FALSE(loop.keepsFullRate());
}

// A finished chapter's panel opens after the coins of its last stage have come home, long after the last tap: its stamp
// falls at the full rate, and the panel then waits for the player at rest.
TEST_F(StoryPlayerTest, AFinishedChaptersStampKeepsTheFullFrameRateAndThePanelThenRests) {
    EnterStore({});
    Do("frames 600");
    const Engine::FrameLoop& loop = world().loop();
    // The count below means something only if the loop is at rest beforehand, so a busy store ends
    // the test here.
    ASSERT_FALSE(loop.keepsFullRate());
    const Task<> opening = Get<ILiberationStoryModalPresenter>().Open(1);
    // Resting frames before the first full-rate one are not counted, but those after it are. A run
    // of rest, full, full, rest gives watched 2 and unwatched 1, and fails.
    int watched = 0, unwatched = 0;
    for (int frame = 0; !opening.isDone(); ++frame) {
        // Bounds the loop, so that an opening that never completes fails instead of hanging.
        ASSERT_LT(frame, 600);
        Frames();
        if (opening.isDone()) break;
        if (loop.keepsFullRate()) {
            ++watched;
        } else if (watched > 0) {
            ++unwatched;
        }
    }
    EXPECT_GT(watched, 0);
    EXPECT_EQ(unwatched, 0) << "frames of the opening and its stamp that might come at the resting rate";
    Frames(2);
    EXPECT_FALSE(loop.keepsFullRate());
}

TEST_F(StoryPlayerTest, TheOpeningGoesOnAfterASaveThatFailed) {
    // The fault is set only once the opening can be closed, so that it strikes the save made on
    // leaving the opening and not an earlier one.
    Do("wait OpeningView/CloseButton\n fault disk-full\n tap OpeningView/CloseButton\n wait NextButton");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Story));
    // The failed save logs errors that are expected here, so they are taken out of the log.
    log().TakeErrors();
}

TEST_F(StoryPlayerTest, ASavedEpisodeThatTheTablesLackIsDropped) {
    // Only the unknown episode may be dropped. The 77 coins show that the rest of the save is
    // still taken over.
    EnterStore(
        {.coins = 77, .edit = [](SaveData& save) { save.storyPlayingData = {.storyId = 9876, .chapterId = 1}; }});
    EXPECT_TRUE(HasLogged("9876"));
    EXPECT_EQ(Get<IStoryRepository>().storyPlayingData(), StoryPlayingData{});
    EXPECT_EQ(state().coins, 77);
}

TEST_F(StoryPlayerTest, AChaptersLastEpisodeBringsItsLetterAndTheNextChapterAlsoAfterARestart) {
    // With three episodes of chapter 1 read, the fourth is next, and it is the chapter's last. The
    // restart comes while it is open, so the chapter is ended by the resumed episode.
    EnterStoreWithOnlyEpisodesLeft(1, 3);
    ReadNextEpisode();
    Restart();
    SkipEpisode();
    // The same tap on the dimmed screen does nothing while the first panel arrives, and turns to the second after.
    WaitUntil([&] { return IsShown("ClearPanel"); });
    Do("tap 540 1700\n frames 120");
    EXPECT_FALSE(IsShown("StartPanel"));
    EXPECT_TRUE(Get<ICollectionManager>().IsOwned(201));
    EXPECT_EQ(TextOf("ClearPanel/ChapterName"), Entry("Story", "STORY_CHAPTER_00010"));

    // The two backs fall while the second panel is arriving, and must not close it.
    Do("tap 540 1700\n frames 10\n back\n frames 10\n back\n frames 120");
    EXPECT_EQ(TextOf("StartPanel/ChapterName"), Entry("Story", "STORY_CHAPTER_00020"));
    Tap("StartButton");
    WaitFor(MenuIndex::CandyStore);
    // The count of read episodes belongs to the chapter and starts again at 0 in the next one.
    EXPECT_EQ(progress(), (TaskProgressData{.currentChapter = 2, .readedEpisode = 0}));
    EXPECT_EQ(Get<IAudioPlayer>().lastBgmName(), "BGM_CandySpring");
}

TEST_F(StoryPlayerTest, TheFirstEndingLeadsToATitleThatAsksForAReviewOnceAndAReplayBackToTheTaskList) {
    EnterStoreWithOnlyEpisodesLeft(12, 4);
    ReadNextEpisode();
    SkipEpisode();
    WaitFor(ModalIndex::Ending);
    EXPECT_FALSE(IsShown("EndingView/CloseButton"));
    // The second tap falls ten frames after the first, while the ending is already closing, and
    // must change nothing.
    Do("wait EndingView/CloseButton\n tap EndingView/CloseButton\n frames 10\n tap EndingView/CloseButton");
    EXPECT_THAT(state().modals, ElementsAre(ModalIndex::Ending));
    EXPECT_EQ(Get<IPreferences>().GetInt("ending_review_step"), 1);
    WaitUntil([&] { return sceneName() == "Title"; });
    WaitFor(ModalIndex::ReviewModal);
    EXPECT_EQ(TextOf("RequestText"), Entry("UI", "STR_REVIEW_REQUEST_DESC02"));
    Tap("PostponeButton");
    // Starting straight at the title shows that the request is not repeated there, even after a
    // restart.
    options().scene = "Title";
    Restart();
    WaitFor(MenuIndex::Title);
    Frames(60);
    EXPECT_THAT(state().modals, IsEmpty()) << "the title asks only once";

    options().scene = "Game";
    // The ending has been read by now, so the same row replays it, and closing it leads to the
    // task list instead of the title.
    Do("restart\n tap TaskButton\n tap Task0/SPButton\n wait EndingView/CloseButton\n tap EndingView/CloseButton");
    WaitFor(ModalIndex::TaskList);
    EXPECT_EQ(Get<IAudioPlayer>().lastBgmName(), "BGM_CandySpring");
}

TEST_F(StoryPlayerTest, ANewSpeakerClearsTheirSideAndALineWithoutOnePassesByItself) {
    // The third line has neither speaker nor text, and the fourth has only an emotion. These are
    // the two cases that differ from ordinary speech.
    Overlay("master/Story.json", R"([{"m_Id": 102, "m_TalkDataList": [
        {"m_CharacterId": 2, "m_Side": "Left", "m_Talk": "TALK_0102_01"},
        {"m_CharacterId": 1, "m_Side": "Right", "m_Talk": "TALK_0102_02"},
        {"m_CharacterId": 0, "m_Side": "Left"},
        {"m_CharacterId": 1, "m_Side": "Right", "m_Emotion": "Sigh"}]}])");
    EnterStoreWithOnlyEpisodesLeft(1, 1);
    ReadNextEpisode();
    // Taps 1 and 2 finish and leave the first line, and taps 3 and 4 the second. The third line
    // then clears the left side and passes without a tap, so the fourth is on screen. Its speaker
    // is unchanged, so the right bubble stays.
    for (int tap = 0; tap < 4; ++tap) FinishLine();
    EXPECT_EQ(TextOf("Bubbles"), Entry("CP1", "TALK_0102_02"));
    EXPECT_FALSE(IsShown("LeftCharacter"));
    EXPECT_TRUE(IsShown("RightEmotion"));
    FinishLine();
    EXPECT_TRUE(CanTouch("StoryView/CloseButton"));
}

TEST_F(StoryPlayerTest, EveryLineFitsItsBubbleInEveryLanguage) {
    EnterStoreWithOnlyEpisodesLeft(1, 1);
    ReadNextEpisode();
    auto& stage = Get<IStoryPresenter>();
    InEveryLanguage([&] {
        for (const StoryData& story : Get<MasterTable<StoryData>>()) {
            stage.Set(*Get<MasterTable<EpisodeMasterData>>().Find(&EpisodeMasterData::id, story.id));
            for (const TalkData& line : story.talkDataList) {
                if (line.talk.empty()) continue;
                // The lines are put on the stage directly, without taps. Each is reset and forced
                // to its full length first, because a line still typing would hide an overflow at
                // its end.
                stage.Reset();
                stage.View(line);
                stage.ForceViewAllText();
                EXPECT_THAT(textFaults(), IsEmpty()) << line.talk;
            }
            Frames();
        }
    });
}

TEST_F(StoryPlayerTest, ATalkWindowTypesWholeCharactersAndKeepsItsLineWhileHidden) {
    Overlay("layouts/Talk.xml", R"(<Canvas><Image name="Window" size="600,200"/><Text name="Text"/></Canvas>)");
    EnterStore({});
    auto& window = world().Instantiate("Talk", world().root()).Add<TalkWindow>();
    window.SetText("駄菓子屋", 1);
    Frames(8);
    // Each of these characters takes three bytes in UTF-8, so a window that counted bytes could
    // cut one in half. After eight frames two of the four are shown.
    EXPECT_EQ(TextOf("Talk"), "駄菓");

    // An empty text hides the window but does not replace the line it was typing.
    window.SetText("", 1);
    EXPECT_FALSE(IsShown("Talk/Window"));
    // The call answers whether the line was whole already: false the first time, when it completes
    // the line, and true the second.
    EXPECT_FALSE(window.ViewAllText());
    EXPECT_TRUE(window.ViewAllText());
    window.SetAcitveWindow(true);
    EXPECT_EQ(TextOf("Talk"), "駄菓子屋");
}

TEST(StoryDressTest, OnlyHinaHasAutumnClothesAndThreeBannersNeverChange) {
    using namespace StoryDress;
    // Hina changes to Fall although the first season given is Spring. Speaker 2 keeps a first
    // season that is set, Summer over Winter, and gets Spring when it is Empty and the other is
    // Fall.
    EXPECT_EQ(OfSpeaker(Hina, Season::Spring, Season::Fall), Season::Fall);
    EXPECT_EQ(OfSpeaker(2, Season::Empty, Season::Fall), Season::Spring);
    EXPECT_EQ(OfSpeaker(2, Season::Summer, Season::Winter), Season::Summer);
    EXPECT_EQ(OfBanner(5, Season::Winter), Season::Winter);
    EXPECT_EQ(OfBanner(Tobeli, Season::Winter), Season::Spring);
}

} // namespace
} // namespace Orlep
