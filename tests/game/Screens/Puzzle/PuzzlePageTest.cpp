/*
 * Plays whole stages through the puzzle page and checks the input, the falls, the frame rate, the
 * dialogs at a stage's end, and the saving and resuming of a stage. Most tests open a small fixed
 * board whose matches are known beforehand, act by taps and drags, and wait for the turn to end
 * before they read the board. Others listen to the puzzle's events or place the views by hand, to
 * see single frames that the finished board no longer shows.
 */
#include "engine/Scene/Animator.h"
#include "engine/Scene/World.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IItemStockController.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"
#include "tests/game/Screens/Puzzle/PageTest.h"

namespace Orlep::Puzzle {
namespace {

using enum PieceType;
using BoardStep::Down;
using BoardStep::Right;
using BoardStep::Up;

class PuzzlePageTest : public PageTest {
protected:
    // Finds the view by the piece's id and not by a cell, so it still works after the piece has
    // moved.
    const std::string& StateOf(const IPiece& piece) {
        return Get<PieceComponentManager>().Get(piece.id())->node().Get<Animator>()->stateName();
    }
};

TEST_F(PuzzlePageTest, OnlyASwapThatMatchesCostsAMove) {
    OpenStage(OneMatch());
    const TextRows before = Board();
    // Swapping the 4 and the 5 in the top row matches nothing, so both must return to their cells.
    Play({0, 2}, Right);
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(TextOf("TurnCount"), "15");

    DragCell({2, 1}, Down);
    // The turn is not over, so this one is dropped.
    TapCell({4, 2});
    WaitForTurnEnd();
    EXPECT_EQ(TextOf("TurnCount"), "14");
    // The bomb is still there, which shows that the tap during the turn was dropped and not kept
    // for later.
    EXPECT_EQ(puzzle().pieceList.CountOf(Bomb), 1);
}

TEST_F(PuzzlePageTest, AnsweringATurnKeepsTheFullFrameRateAndAwaitingAMoveDoesNot) {
    OpenStage(OneMatch());
    const Engine::FrameLoop& loop = world().loop();
    // Gives the page time to come to rest after opening.
    PassSeconds(0.1);
    EXPECT_FALSE(loop.keepsFullRate());

    DragCell({2, 1}, Down);
    PassSeconds(0.05);
    EXPECT_TRUE(loop.keepsFullRate());
    WaitForTurnEnd();
    PassSeconds(0.1);
    EXPECT_FALSE(loop.keepsFullRate());
}

/// The board's last move, and what the stage's end makes of it.
struct StageEnd {
    const char* name;
    StageData stage;
    ModalIndex dialog;
};

// The player watches the end of a stage up to its dialog, which then waits for an answer at rest. The page stays in
// its scene when the store comes back, and no longer updates: nothing that it held may outlast the stage.
TEST_F(PuzzlePageTest, TheEndOfAStageKeepsTheFullFrameRateUntilItsDialogStandsOpen) {
    // One move against a target of 999 loses. Three pieces against a target of 3 clear the stage
    // with four of the five moves left, so this case also runs through the show for the moves
    // left.
    const StageEnd ends[] = {{"lost", OneMatch(1), ModalIndex::PuzzleFailed},
                             {"cleared", OneMatch(5, 3), ModalIndex::PuzzleClear}};
    const Engine::FrameLoop* loop = nullptr;
    for (const StageEnd& end : ends) {
        OpenStage(end.stage);
        loop = &world().loop();
        DragCell({2, 1}, Down);
        const auto& modals = Get<IModalStateChanger>();
        // Reaching the dialog's index is not enough: while a change of dialog is still reserved,
        // the full rate must hold. The count stops a stage that never ends after 30 seconds at 60
        // frames a second.
        for (int frame = 0; modals.activeIndex() != end.dialog || modals.isReserved(); ++frame) {
            ASSERT_LT(frame, 60 * 30) << end.name;
            ASSERT_TRUE(loop->keepsFullRate()) << end.name << ", frame " << frame;
            Frames();
        }
        PassSeconds(1);
        EXPECT_FALSE(loop->keepsFullRate()) << end.name << ": the dialog waits for the player";

        LeavePuzzle();
        PassSeconds(1);
        EXPECT_FALSE(world().loop().keepsFullRate()) << end.name << ": the store waits for the player";
    }
}

TEST_F(PuzzlePageTest, AHintPlaysAfterFiveIdleSecondsAndLeavesNoTrace) {
    OpenStage(OneMatch());
    const PiecePtr hinted = puzzle().hintDataList().front().movePiece;
    // The two waits fall on either side of the five seconds: 4.8, then 5.1.
    PassSeconds(4.8);
    EXPECT_NE(StateOf(*hinted), "Hint");
    PassSeconds(0.3);
    EXPECT_EQ(StateOf(*hinted), "Hint");

    Play({0, 2}, Right);
    EXPECT_EQ(StateOf(*hinted), "Empty");
    // A hint stopped halfway must not leave the body displaced from the centre of its node.
    EXPECT_EQ(Get<PieceComponentManager>().Get(hinted->id())->node().Require("Body").position(), Vec2{});
}

TEST_F(PuzzlePageTest, TheHammerStrikesTheCellTouchedAndNothingElseSpendsIt) {
    OpenStage(StageFromText({"Stone Stone Stone Bomb", "Stone Daruma Stone #", "Stone Stone Stone Stone"}));
    const auto& stock = Get<IItemStockController>();
    const int hammers = stock.activeHammer();
    const TextRows before = Board();
    Tap("UseHammerButton");
    // The daruma, the hole and a place outside the board are refused, and the hammer stays chosen
    // after each of them.
    for (const PiecePosition refused : {PiecePosition{1, 1}, {3, 1}, {-1, 0}}) TapCell(refused);
    Open(ModalIndex::Offline);
    // The press falls on a stone but under an open dialog, so it must not strike either.
    Press(PointOfCell({0, 0}));
    Move({0, 0});
    Release();
    Get<IModalStateChanger>().CloseAll();
    WaitFor(MenuIndex::Puzzle);
    EXPECT_EQ(Board(), before);

    // At 0.47 of the way to the diagonal neighbour, the point is still just inside (2, 0) on both
    // axes. The neighbour is the hole, so rounding to the wrong cell would strike nothing.
    const Vec2 corner = Lerp(PointOfCell({2, 0}), PointOfCell({3, 1}), 0.47f);
    Tap(corner);
    WaitForTurnEnd();
    EXPECT_NE(PieceAt({2, 0}).pieceType(), Stone);
    // The board began with nine stones, three above, two in the middle row and four below, and
    // exactly one has gone.
    EXPECT_EQ(puzzle().pieceList.CountOf(Stone), 8);
    EXPECT_EQ(stock.activeHammer(), hammers - 1);
    EXPECT_EQ(puzzle().turnCount, 15);
}

TEST_F(PuzzlePageTest, AFingerHeldDownMovesTheAimUntilACellIsTaken) {
    OpenStage(StageFromText({"Stone Stone Stone Bomb", "Stone Daruma Stone #", "Stone Stone Stone Stone"}));
    std::vector<PiecePosition> aimed;
    const Subscription watch =
        Get<PuzzleEvents>().onUseSupportItem.Subscribe([&](PieceType, PiecePosition cell) { aimed.push_back(cell); });
    Tap("UseHammerButton");
    Press(PointOfCell({3, 1}));
    Frames(2);
    // The finger slides from the hole to the stone without being lifted, so the strike must come
    // from the move and not from a new press.
    Move(PointOfCell({0, 0}));
    Frames(2);
    Release();
    WaitForTurnEnd();
    // The hole is refused on every frame that the finger stays on it; the stone is taken once.
    EXPECT_THAT(aimed, testing::ElementsAre(PiecePosition{3, 1}, PiecePosition{3, 1}, PiecePosition{3, 1},
                                            PiecePosition{0, 0}));
    EXPECT_NE(PieceAt({0, 0}).pieceType(), Stone);
}

TEST_F(PuzzlePageTest, ADragSwapsOnceItPassesTheDistanceOfItsAxis) {
    OpenStage(OneMatch());
    std::vector<PiecePosition> sent;
    const Subscription watch =
        Get<PuzzleEvents>().onSwap.Subscribe([&](const SwapData& swap) { sent.push_back(swap.swapVec); });
    const Vec2 cell = PointOfCell({1, 2});
    // Whole coordinates keep the sums exact, so that a drag of 36 and one of 36.5 fall on the
    // intended sides of the limit.
    const Vec2 start{std::round(cell.x), std::round(cell.y)};
    // A drag of 36 is still too short on either axis and 36.5 is enough. Screen y grows downwards,
    // so a positive y means Down. With both axes equally long, as in the last case, the horizontal
    // one wins.
    const std::pair<Vec2, std::vector<PiecePosition>> cases[] = {
        {{36, 0}, {}},  {{36.5f, 0}, {Right}}, {{-36.5f, 0}, {BoardStep::Left}},
        {{0, -36}, {}}, {{0, 36.5f}, {Down}},  {{50, -50}, {Right}},
    };
    for (const auto& [drag, swaps] : cases) {
        sent.clear();
        Press(start);
        Move(start + drag);
        // Once a swap is sent, the rest of the press sends nothing more.
        if (!swaps.empty()) Move(start + drag * 3);
        Release();
        WaitForTurnEnd();
        EXPECT_EQ(sent, swaps) << drag.x << ", " << drag.y;
    }
}

TEST_F(PuzzlePageTest, AFallingPieceTakesItsOwnFramesForEachCell) {
    // Fifty frames a second: each cell of 1.28 takes seven steps of 0.21, and no step is shared by two cells.
    options().fps = 50;
    // The swap in the bottom row completes a square of four 1s at the lower left. Both lower cells
    // of column 0 empty, and the 5 above them falls two cells, from y = 2 to y = 0.
    OpenStage(StageFromText({"3 4 3", "5 6 5", "1 1 2", "1 2 1"}));
    PieceComponentBase& falling = *Get<PieceComponentManager>().Get(PieceLayer::Piece, PiecePosition{0, 2});
    std::vector<double> moves;
    const Subscription watch =
        falling.onFallMove().Subscribe([&](PiecePosition) { moves.push_back(world().loop().time()); });
    Play({1, 0}, Right);
    ASSERT_EQ(puzzle().pieceList.Get({0, 0})[PieceLayer::Piece], falling.pieceData());
    ASSERT_FALSE(moves.empty());
    // Six steps cover only 1.26 of the 1.28, so a cell needs seven and two cells need fourteen. If
    // the rest of a step were carried over, 2.56 would take thirteen. One is added because the
    // first move opens the interval.
    EXPECT_EQ(std::lround((moves.back() - moves.front()) * 50) + 1, 14);
}

// A unit is less than a cell, so the piece ahead may be nearer than that after a fall of its own was cut short.
TEST_F(PuzzlePageTest, AFallingPieceNeverComesNearerThanAUnitToThePieceAheadAndIsLiftedIfItIs) {
    OpenStage(StageFromText({"3 4 3", "5 6 5", "1 1 2", "1 2 1"}));
    PieceComponentBase& ahead = *Get<PieceComponentManager>().Get(PieceLayer::Piece, PiecePosition{0, 0});
    PieceComponentBase& falling = *Get<PieceComponentManager>().Get(PieceLayer::Piece, PiecePosition{0, 1});
    const Vec2 start = falling.node().position();
    const Vec2 goal = ahead.node().position();
    // The gap to the piece ahead, and where the falling one stands a frame later.
    const std::pair<float, float> cases[] = {{-0.5f, 0.5f}, {0, 1}, {0.25f, 1.25f}};
    for (const auto& [gap, after] : cases) {
        // The case before has lifted the piece, so each one starts again from the same place.
        falling.node().SetPosition(start);
        ahead.node().SetPosition({goal.x, start.y + gap});
        falling.SetFallPosition(goal, PiecePosition{0, 0});
        Frames(1);
        EXPECT_NEAR(falling.node().position().y, start.y + after, 1e-4) << gap;
    }
    // Further ahead, it falls as ever, and stops a unit above.
    falling.node().SetPosition(start);
    // At 1.1 below there is 0.1 of free way, and the piece must use that up and no more.
    ahead.node().SetPosition({goal.x, start.y - 1.1f});
    Frames(1);
    EXPECT_LT(falling.node().position().y, start.y);
    Frames(10);
    EXPECT_NEAR(falling.node().position().y, start.y - 0.1f, 1e-4);
}

TEST_F(PuzzlePageTest, AnItemChosenInOneStageDoesNotBlockTheNext) {
    OpenStage(OneMatch());
    // The bow is left chosen when the next stage opens. If the choice outlived its stage, the drag
    // below would not count as a move.
    Tap("UseBowButton");
    OpenStage(OneMatch());
    Play({2, 1}, Down);
    EXPECT_EQ(puzzle().turnCount, 14);
}

TEST_F(PuzzlePageTest, AClearOpensItsDialogWhetherTheShowIsWatchedOrSkipped) {
    for (const double skipAfter : {0.5, 2.3, 4.4, 100.0}) {
        OpenStage(OneMatch(5, 3));
        Play({2, 1}, Down);
        ASSERT_TRUE(puzzle().clear());
        const double skipAt = world().loop().time() + skipAfter;
        // The suspend file exists as long as the show runs, so its absence means that the show
        // ended by itself before the time to skip. That is what happens with 100 seconds.
        WaitUntil([&] { return world().loop().time() >= skipAt || !HasFile(SuspendFile); });
        if (HasFile(SuspendFile)) Back();
        WaitFor(ModalIndex::PuzzleClear);
        EXPECT_FALSE(HasFile(SuspendFile));
        // Each of the four moves left became an item worth two coins or more.
        EXPECT_GE(puzzle().coinCount, 10 + 4 * 2) << "skipped after " << skipAfter;
    }
}

TEST_F(PuzzlePageTest, TheLastMoveLosesUnlessItMeetsTheTargets) {
    // One match cannot meet the target of 999, so the only move loses.
    OpenStage(OneMatch(1));
    DragCell({2, 1}, Down);
    WaitFor(ModalIndex::PuzzleFailed);

    // The generator's three pieces match half a second and a flight after the move seems over.
    StageData stage =
        StageFromText({"Post 2 3 4", "Post Post Post Post", "Generator/1 RocketH Post Post"}, {{Piece01, 3}});
    stage.UpdateTurn(1);
    OpenStage(stage);
    TapCell({1, 0});
    // The tap has spent the only move and the target is not met yet. A loss declared before the
    // generator's pieces land would be wrong.
    WaitForTurnEnd();
    EXPECT_TRUE(puzzle().clear());
}

TEST_F(PuzzlePageTest, ABoardWithoutAMoveIsShuffledAndOneThatCannotBeStillEnds) {
    // Only the 1 occurs twice and every other colour once, so no swap can bring three together.
    OpenStage(StageFromText({"1 2 3", "4 5 1"}));
    Frames(2);
    WaitForTurnEnd();
    EXPECT_FALSE(puzzle().hintDataList().empty()) << "the shuffle comes without a touch";

    // No piece is free, so neither the start item, nor a shuffle, nor the missile finds anything.
    StageData stuck = StageFromText({"Post Post", "Missile Post"});
    stuck.UpdateTurn(1);
    OpenStage(stuck, {SupportItemId::Bomb});
    TapCell({0, 0});
    WaitFor(ModalIndex::PuzzleFailed);
}

TEST_F(PuzzlePageTest, AKilledGameResumesAsItWasAndGetsItsTimedMovesOnce) {
    LeavePuzzle();
    // The timed moves are worth three: 15 + 3 - 1 for the rainbow gives the 17 below.
    const auto startTimedMoves = [this] { Get<IItemStockController>().SetMove3Time(clock().Now() + 1h); };
    startTimedMoves();
    OpenStage(OneMatch(), {SupportItemId::Rainbow});
    EXPECT_EQ(puzzle().pieceList.CountOf(Rainbow), 1);
    TapCell(puzzle().pieceList.GetPosition(*puzzle().bonusItemData.itemPieceList.at(0)));
    WaitForTurnEnd();
    const auto before = std::tuple(Board(), puzzle().stageTargetList, puzzle().coinCount);

    Kill();
    // They are running again when the game resumes, so granting them a second time would show 20.
    startTimedMoves();
    WaitForPage(MenuIndex::Puzzle);
    EXPECT_EQ(std::tuple(Board(), puzzle().stageTargetList, puzzle().coinCount), before);
    EXPECT_EQ(TextOf("TurnCount"), "17");
}

TEST_F(PuzzlePageTest, AStageLeftInMidCascadeIsNotSavedAgain) {
    OpenStage(OneMatch());
    DragCell({2, 1}, Down);
    // Leaves the page while the turn is still being played out; the three seconds afterwards give
    // a late save the time to appear.
    Frames(8);
    LeavePuzzle();
    PassSeconds(3);
    EXPECT_FALSE(HasFile(SuspendFile));
}

TEST_F(PuzzlePageTest, AStageThatCannotBeLoadedLeadsBackToTheStore) {
    // The three faults are a suspend file that cannot be read, a stage number without a stage, and
    // a board ten cells wide where nine is the most.
    const std::function<void()> faults[] = {
        [this] { WriteFile(SuspendFile, "cut short"); },
        [this] { Get<PuzzlePlayData>().SetPlayData(1, 987654, {}, false, false); },
        [this] { Get<IPuzzleRepository>().Set(std::make_shared<StageData>(StageFromText({"? ? ? ? ? ? ? ? ? ?"}))); },
    };
    for (const auto& fault : faults) {
        LeavePuzzle();
        fault();
        GoToPuzzle();
        WaitFor(ModalIndex::Confirm);
        Tap("YesButton");
        WaitForPage(MenuIndex::CandyStore);
        EXPECT_FALSE(HasFile(SuspendFile));
    }
    EXPECT_TRUE(HasLogged("Stage 987654 cannot be played"));
    // The faults must leave nothing behind that keeps an ordinary stage from opening.
    OpenStage(OneMatch());
    EXPECT_TRUE(CanMove());
}

TEST_F(PuzzlePageTest, ATutorialLetsOnlyItsOwnStepsThroughAndLendsItsItem) {
    // The three steps are to choose the hammer, to strike (0, 2), and to drag (2, 1) down. The
    // last one names no view, so the overlay must be gone by then.
    Overlay("master/Tutorial.json", R"([{"m_Id": 1, "m_Type": "Hammer_Puzzle", "m_StageNum": 7, "m_InPuzzle": true}])");
    Overlay("master/PuzzleTutorialStep.json", R"([{"m_TutorialType": "Hammer_Puzzle", "m_Step": [
        {"m_Control": true, "m_UIPosition": "Hammer", "m_UseSupportItem": "Hammer", "m_ViewName": "AtItem"},
        {"m_Control": true, "m_BasePositionList": [{"x": 0, "y": 2}], "m_ViewName": "AtItem"},
        {"m_Control": true, "m_BasePositionList": [{"x": 2, "y": 1}], "m_MoveVector": {"x": 0, "y": -1}}]}])");
    Overlay("layouts/AtItem.xml", "<TutorialOverlay> <TutorialHole/> <TutorialHand/> </TutorialOverlay>");
    EnterStore({.stageNum = 7, .tutorials = StoreProgress::Tutorials::DueFromThisStage});
    OpenStage(OneMatch(), {}, 7);
    const int hammers = Get<IItemStockController>().activeHammer();
    EXPECT_LT(Distance(NodeNamed("AtItem/Arrow").screenPosition(), NodeNamed("UseHammerButton").screenPosition()), 1);

    // The drag and the bow are not what the first step asks for, so both are ignored. After the
    // hammer is chosen, the tap on (1, 2) is refused as well, because the second step allows only
    // (0, 2).
    Play({2, 1}, Down);
    Tap("UseBowButton");
    Tap("UseHammerButton");
    TapCell({1, 2});
    EXPECT_TRUE(CanMove());
    TapCell({0, 2});
    WaitForTurnEnd();
    EXPECT_FALSE(IsShown("AtItem"));
    // The tutorial lends the hammer, so the player's own stock stays as it was.
    EXPECT_EQ(Get<IItemStockController>().activeHammer(), hammers);
    EXPECT_EQ(puzzle().turnCount, 15);

    TapCell({4, 2});
    // Either piece of the pair may be dragged.
    Play({2, 0}, Up);
    EXPECT_EQ(puzzle().turnCount, 14);
    EXPECT_TRUE(puzzle().endTutorial);
}

} // namespace
} // namespace Orlep::Puzzle
