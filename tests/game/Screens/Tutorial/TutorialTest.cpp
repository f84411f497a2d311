/*
 * Tests the lessons on the puzzle board and the picture dialogs that introduce items, obstacles
 * and rules. A board test starts a stage, asks where the overlay's hand points, acts there, and
 * reads the pictures that follow before it checks moves, stock and board. The dialog tests work
 * from the store through the tutorial manager and the puzzle tutorial repository, which name the
 * view and the type to show. The last test goes through the tutorial tables and step scripts in
 * five languages to audit their texts.
 */
#include "engine/Scene/Node.h"
#include "engine/Scene/World.h"
#include "engine/Ui/Text.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Data/ITutorialManager.h"
#include "game/Data/MasterData.h"
#include "game/Data/MasterTable.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/TutorialManager.h"
#include "game/Screens/Common/IPuzzleTutorialRepository.h"
#include "game/Screens/Puzzle/PuzzleTutorialStep.h"
#include "game/Services/FontManager.h"
#include "tests/support/BoardTest.h"

namespace Orlep::Puzzle {
namespace {

class TutorialTest : public BoardTest {
protected:
    /// From the store to the board, past the picture that announces an item.
    void StartStage(int stageNum, bool isAnnounced) {
        EnterStore({.stageNum = stageNum});
        Get<ITutorialManager>().Reset(stageNum);
        if (isAnnounced) {
            // An announced stage first shows its pictures in the store. They are read and marked
            // as completed here, so that they do not stand in the way of the start dialog.
            const TutorialType announcement = Get<ITutorialManager>().CheckTutorial(stageNum, false);
            ReadPictures();
            Get<ITutorialManager>().CompleteTutorial(announcement);
        }
        Open(ModalIndex::PuzzleStart);
        Tap("PlayButton");
        WaitForPage(MenuIndex::Puzzle);
        // The board must be at rest before a test notes its pieces or moves.
        WaitForTurnEnd();
    }

    /// Waits for the overlay's hand, and gives the point at which it starts.
    Engine::Vec2 Hand() {
        WaitUntil([this] { return IsShown("Tutorial/Arrow"); }, "the hand");
        PassSeconds(0.5);
        Audit();
        return PointOf(NodeNamed("Tutorial/Arrow"));
    }

    void ReadPictures() {
        WaitFor(ModalIndex::TutorialModalBase);
        // Goes on until no button is left, so it copes with any number of pages. The second after
        // each tap lets the page turn or the dialog close before the button is looked for again.
        while (IsShown("NextButton")) {
            Audit();
            Tap("NextButton");
            PassSeconds(1);
        }
    }
};

TEST_F(TutorialTest, FollowingTheHandMakesAndUsesEachItemAndNoOtherSwapIsTaken) {
    for (int stageNum = 1; stageNum <= 5; ++stageNum) {
        SCOPED_TRACE(stageNum);
        StartStage(stageNum, false);
        const int moves = puzzle().turnCount;
        const auto board = BoardToText(puzzle().pieceList);
        // This swap is not the one the hand shows, so the board must be the same a second later.
        DragCell({3, 4}, BoardStep::Up);
        PassSeconds(1);
        EXPECT_EQ(BoardToText(puzzle().pieceList), board);

        Drag(Hand(), PointOfCell({3, 3}));
        // Every stage begins with a swap onto cell 3,3. Stage 5 then swaps once more, stages 2 to
        // 4 tap where the hand points, and stage 1 is already done.
        if (stageNum == 5)
            Drag(Hand(), PointOfCell({4, 3}));
        else if (stageNum > 1)
            Tap(Hand());
        ReadPictures();
        // Each taught action costs a move, the tap on an item included. From 20 moves, stage 1
        // would leave 19 and the others 18.
        EXPECT_EQ(puzzle().turnCount, moves - (stageNum == 1 ? 1 : 2));
        EXPECT_TRUE(puzzle().endTutorial);
        LeavePuzzle();
    }
}

TEST_F(TutorialTest, ARestartInTheMiddleOfAScriptBeginsItAgain) {
    StartStage(2, false);
    const Engine::Vec2 firstStep = Hand();
    Drag(firstStep, PointOfCell({3, 3}));
    // The hand has gone on to the second step, so finding it back at the first after the restart
    // proves that the script began again.
    EXPECT_NE(Hand(), firstStep);

    options().scene = "Game";
    Restart();
    WaitForPage(MenuIndex::Puzzle);
    WaitForTurnEnd();
    EXPECT_EQ(Hand(), firstStep);
    // The script started again must also be playable to its end, not just show its first step.
    Drag(firstStep, PointOfCell({3, 3}));
    Tap(Hand());
    ReadPictures();
    EXPECT_TRUE(puzzle().endTutorial);
}

TEST_F(TutorialTest, ASupportItemIsLentAndCostsNeitherStockNorAMove) {
    for (const int stageNum : {7, 13, 15, 17}) {
        SCOPED_TRACE(stageNum);
        StartStage(stageNum, true);
        const int moves = puzzle().turnCount;
        // Copied before the item is used. Equal stock afterwards means that the lent item was
        // neither taken from the player's own nor left with them.
        const ItemStockData stock = Get<IItemStockController>().itemStockData();
        Tap(Hand());
        Tap(Hand());
        ReadPictures();
        EXPECT_EQ(Get<IItemStockController>().itemStockData(), stock);
        EXPECT_EQ(puzzle().turnCount, moves);
        EXPECT_TRUE(puzzle().endTutorial);
        LeavePuzzle();
    }
}

TEST_F(TutorialTest, OnlyTheFirstPageOfTheStagesTutorialIsLeafedThrough) {
    // The pages are laid out to catch a wrong choice: a Bomb page stands before the two Rule
    // pages, and the first Rule page borrows a Bomb picture. The first page in the list is
    // therefore not the first of the wanted type.
    Overlay("layouts/Tutorial/Pictures/TutorialModalAViewBase.xml", R"(<View states="Dialog">
          <DialogFrame titleText="-" close="false">
            <Node name="PageParent">
              <Image name="Rule_1" sprite="Panel_Inset" size="100,100"/>
              <Image name="Rule_2" sprite="Panel_Inset" size="100,100"/>
              <Image name="Bomb_1" sprite="Panel_Inset" size="100,100"/>
            </Node>
            <IconButton name="LeftButton" icon="Glyph_Left" hue="Orange" side="130"/>
            <IconButton name="RightButton" icon="Glyph_Right" hue="Orange" side="130"/>
            <PageDots/>
            <Text name="InfoText" style="body" size="784,200"/>
            <LabelButton name="NextButton" key="STR_NEXT"/>
          </DialogFrame>
          <Data name="PageList">
            <Page type="Bomb" title="Bomb_Title"><Content image="Bomb_1" text="Bomb_1"/></Page>
            <Page type="Rule" title="Rule_Title"><Content image="Rule_1" text="Rule_1"/><Content image="Bomb_1" text="Bomb_2"/></Page>
            <Page type="Rule" title="Bomb_Title"><Content image="Rule_2" text="Rule_2"/></Page>
          </Data>
        </View>)");
    EnterStore({});
    // The first stage's lesson names the paged view, as the puzzle page finds when the stage starts.
    Get<ITutorialManager>().Reset(-1);
    Get<ITutorialManager>().CheckTutorial(1, true);
    ASSERT_EQ(Get<ITutorialManager>().viewName(), TutorialManager::s_PuzzleViewName);
    Get<IPuzzleTutorialRepository>().Set({.tutorialType = TutorialType::Rule});
    Get<Corvane::IModalStateChanger>().Push(ModalIndex::TutorialModalBase);
    WaitFor(ModalIndex::TutorialModalBase);
    // The title, the picture shown, the key of its text and the two paging buttons.
    const auto shown = [this] {
        std::string pictures;
        for (const char* name : {"Rule_1", "Rule_2", "Bomb_1"})
            if (IsShown(name)) pictures += name;
        const auto key = [this](const char* name) { return NodeNamed(name).Get<Engine::Text>()->key(); };
        return std::tuple(key("Title"), pictures, key("InfoText"), IsShown("LeftButton"), IsShown("RightButton"));
    };
    // Rule opens at the first page of its own type. On the first of its two contents there is
    // nothing to the left, and on the second nothing to the right.
    EXPECT_EQ(shown(), std::tuple("Rule_Title", "Rule_1", "Rule_1", false, true));
    Tap("RightButton");
    EXPECT_EQ(shown(), std::tuple("Rule_Title", "Bomb_1", "Bomb_2", true, false));
    // The next button closes the dialog at once, so the second Rule page with Rule_2 is never
    // reached.
    Tap("NextButton");
    WaitUntil([&] { return state().modals.empty(); });
}

TEST_F(TutorialTest, EveryIntroductionAndHintFitsInEveryLanguageAndOnlyPicturesReportTheirClose) {
    EnterStore({});
    auto& tutorials = Get<ITutorialManager>();
    const auto read = [&] {
        // A check that finds nothing to show leaves no tutorial active, and there is no dialog to
        // wait for.
        if (!tutorials.isActiveTutorial()) return;
        const bool isObstacle = tutorials.viewName().starts_with("PuzzleFirstGimmickView");
        SCOPED_TRACE(tutorials.viewName());
        WaitFor(isObstacle ? ModalIndex::TutorialGimmick : ModalIndex::TutorialModalBase);
        Audit();
        Tap(isObstacle ? "CloseButton" : "NextButton");
        WaitFor(MenuIndex::CandyStore);
        // Closing pictures ends the tutorial by itself, while an obstacle's hint stays active
        // after its dialog is gone. The call below ends it, so that the next row can be checked.
        EXPECT_EQ(tutorials.isActiveTutorial(), isObstacle);
        tutorials.NotifyCloseModal();
    };
    // The pictures that follow a lesson on the board, which the puzzle page opens for the stage's tutorial.
    const auto readBoardPictures = [&](TutorialType type) {
        SCOPED_TRACE(NameOf(type));
        Get<IPuzzleTutorialRepository>().Set({.tutorialType = type});
        Get<Corvane::IModalStateChanger>().Push(ModalIndex::TutorialModalBase);
        ReadPictures();
        WaitUntil([&] { return state().modals.empty(); });
    };
    for (const char* language : {"en", "ja", "ko", "zh-CN", "zh-TW"}) {
        SCOPED_TRACE(language);
        const Engine::Task<> change = Get<FontManager>().ChangeLanguage(language);
        WaitUntil([&] { return change.isDone(); });
        // Forgets what the language before has completed, as those tutorials would not be shown
        // again.
        tutorials.Reset(-1);
        for (const TutorialMasterData& row : Get<MasterTable<TutorialMasterData>>()) {
            tutorials.CheckTutorial(row.stageNum, row.inPuzzle);
            // Such a row names only the paged view. Its pictures are opened by type here, in the
            // way the puzzle page does after a lesson.
            if (row.inPuzzle && tutorials.viewName() == TutorialManager::s_PuzzleViewName) readBoardPictures(row.type);
            read();
        }
        tutorials.OpenCoinTutorial();
        read();
        tutorials.OpenLiberationChallenge();
        read();

        for (const PuzzleTutorialStepList& script : Get<PuzzleTutorialStepAsset>().dataList()) {
            for (const PuzzleTutorialStep& step : script.step) {
                // A step without a view has no overlay to audit.
                if (step.viewName.empty()) continue;
                SCOPED_TRACE(step.viewName);
                Engine::Node& overlay = world().Instantiate(step.viewName);
                Audit();
                // Removed at once, so that each overlay is audited without the one before it.
                overlay.Destroy();
            }
        }
    }
}

} // namespace
} // namespace Orlep::Puzzle
