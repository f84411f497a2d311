// The rules as a player meets them: on the real page, by drags and taps, with the views making the reports.

#include "engine/Scene/World.h"
#include "framework/Common/Crypt.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IItemStockController.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"
#include "tests/game/Screens/Puzzle/PageTest.h"

namespace Orlep::Puzzle {
namespace {

using enum PieceType;
using BoardStep::Down;
using BoardStep::Left;
using BoardStep::Right;

TextRows Repeated(const std::string& row, std::size_t count) {
    return TextRows(count, row);
}

class PuzzlePlayTest : public PageTest {
protected:
    /// Pots refill the board, so that nothing matches by chance.
    void OpenQuiet(const StageData& stage) {
        OpenStage(stage);
        // The queue belongs to the opened puzzle, so it can be filled only after the stage is
        // open. Cleared cells then show up as pots, which some tests count.
        puzzle().reserveGeneratePieceList.assign(200, Pot);
    }

    int CountOf(PieceType type, PieceLayer layer = PieceLayer::Piece) {
        return puzzle().pieceList.CountOf(type, layer);
    }
    // The stage must have a target of this type, since the result of the search is used unchecked.
    int Asked(PieceType type) { return puzzle().FindTarget(type)->count; }
    double now() { return world().loop().time(); }
};

TEST_F(PuzzlePlayTest, EachShapeMakesItsItemWhereTheDraggedPieceLanded) {
    // In turn: a column of four, a square, a row and a column of three that share a corner, and a
    // row of five. The vertical line makes the horizontal rocket.
    const struct {
        TextRows rows;
        PiecePosition cell, step;
        PieceType item;
    } cases[] = {
        {{"1 2", "3 1", "1 2", "1 3"}, {1, 2}, Left, RocketH},
        {{"1 2 1", "1 1 3"}, {2, 1}, Left, Missile},
        {{"2 1 3 4", "3 1 4 2", "1 2 1 1"}, {0, 0}, Right, Bomb},
        {{"2 3 1 2 3", "1 1 4 1 1"}, {2, 1}, Down, Rainbow},
    };
    for (const auto& [rows, cell, step, item] : cases) {
        SCOPED_TRACE(NameOf(item));
        OpenQuiet(StageFromText(rows));
        Play(cell, step);
        ASSERT_EQ(CountOf(item), 1);
        puzzle().pieceList.ForEachPiece([&](const IPiece& piece) {
            // The item may have fallen since it was made, so the start of its path is compared and
            // not its present cell. The rocket, for one, is made at (0, 2) above two cells that
            // the match has just emptied.
            if (piece.pieceType() == item) EXPECT_EQ(piece.fallInfo.path.front(), cell + step);
        });
    }
}

TEST_F(PuzzlePlayTest, ACascadeCostsOneMove) {
    OpenQuiet(OneMatch(15, 10));
    // The match empties one cell in each of the first three columns, so the three queued pieces
    // land side by side in the top row and match again: 10 - 3 - 3 leaves 4.
    std::fill_n(puzzle().reserveGeneratePieceList.begin(), 3, Piece01);
    Play({2, 1}, Down);
    EXPECT_EQ(Asked(Piece01), 4);
    EXPECT_EQ(TextOf("TurnCount"), "14");
}

TEST_F(PuzzlePlayTest, TwoBombsReachFourCellsToEachSide) {
    TextRows rows = Repeated("Stone Stone Stone Stone Stone Stone Stone", 5);
    rows.insert(rows.begin(), "Stone Stone Stone Stone Stone Stone Missile");
    rows.push_back("Bomb Bomb Stone Stone Stone Stone Stone");
    OpenQuiet(StageFromText(rows));
    Play({1, 0}, Left);
    // The dragged bomb lands on (0, 0), so four cells to each side means x and y from 0 to 4. The
    // stones above do not fall, so the cells that were struck stay empty.
    for (const PiecePosition cell : puzzle().pieceList.cells())
        EXPECT_EQ(PieceAt(cell).isEmpty(), cell.x <= 4 && cell.y <= 4) << cell.ToString();
}

TEST_F(PuzzlePlayTest, TwoMissilesLaunchThree) {
    OpenQuiet(StageFromText({"Missile Missile # Stone:3 Stone:3 Stone:3 # Bomb"}, {{Stone, 3}}));
    Play({0, 0}, Right);
    int hp = 0;
    // The hit points are added up because it does not matter which stones the missiles choose:
    // three stones of 3 lose one point for each missile.
    puzzle().pieceList.ForEachPiece([&](const IPiece& piece) { hp += piece.pieceType() == Stone ? piece.hp() : 0; });
    EXPECT_EQ(hp, 9 - 3);
}

TEST_F(PuzzlePlayTest, ARainbowWithABombTurnsTheMostNumerousColourIntoBombs) {
    OpenQuiet(StageFromText({"2 1 2 3", "3 2 4 2", "Rainbow Bomb 1 4"}, {{Piece02, 10}}));
    // A bare drag instead of a whole turn, since the board is looked at between the sweep and the
    // explosions.
    DragCell({0, 0}, Right);
    WaitUntil([this] { return CountOf(Piece02) == 0; }, "the sweep");
    // The four 2s have become bombs in place, while the bottom row shows the two dragged items
    // with their cells exchanged.
    EXPECT_EQ(Board(), (TextRows{"Bomb 1 Bomb 3", "3 Bomb 4 Bomb", "Bomb Rainbow 1 4"}));
    WaitUntil([this] { return CountOf(Pot) == 12; }, "the bombs");
    // Turning the four 2s into bombs counts as collecting them: 10 - 4.
    EXPECT_EQ(Asked(Piece02), 6);
}

TEST_F(PuzzlePlayTest, APigIgnoresMatchesUntilAnItemHasHitIt) {
    OpenQuiet(StageFromText({"1 Post 2 Post",     //
                             "1 Post 2 Post",     //
                             "3 Pig:2 4 RocketH", //
                             "1 Post 2 Bomb"},
                            {{Pig, 5}}));
    const IPiece& pig = PieceAt({1, 1});
    // Lines up three 1s in column 0, one of them right beside the pig, which still keeps both hit
    // points.
    Play({0, 0}, BoardStep::Up);
    EXPECT_EQ(pig.hp(), 2);
    Tap("UseHammerButton");
    Play({1, 1});
    EXPECT_EQ(pig.hp(), 1);
    // The same kind of match in column 2 now takes the last point, because the hammer has hit the
    // pig before. The target is read, as the pig itself is gone.
    Play({2, 0}, BoardStep::Up);
    EXPECT_EQ(Asked(Pig), 4);
}

TEST_F(PuzzlePlayTest, AFossilGoesWithOneMatchAndAFenceLeavesGrass) {
    OpenQuiet(StageFromText({"2 3 1 Fossil@1 Fossil@1 Bomb", "1 1 4 Fossil@1 Fossil@1 5"}, {{Fossil, 9}}));
    Play({2, 1}, Down);
    EXPECT_EQ(CountOf(Fossil), 0);
    // The fossil fills four cells and each of them counts: 9 - 4.
    EXPECT_EQ(Asked(Fossil), 5);

    OpenQuiet(StageFromText({"Pot Pot Pot Pot Pot Bomb",                       //
                             "Pot FenceChild@a FenceChild@a Pot Pot Pot",      //
                             "Pot FenceParent@a FenceChild@a 1 Pot Pot+Grass", //
                             "Pot 1 1 2 Pot Pot"},
                            {{Grass, 1}}));
    Play({3, 1}, Down);
    // The fence filled the cells from (1, 1) to (2, 2), and the grass reaches one cell further on
    // each side: 16 cells, each with two hit points. The target rises by one for each cell and not
    // for each point.
    for (const PiecePosition cell : CellRange({}, {4, 4}))
        EXPECT_EQ(puzzle().pieceList.Get(cell)[PieceLayer::Hide]->hp(), 2) << cell.ToString();
    EXPECT_EQ(Asked(Grass), 1 + 16);
}

TEST_F(PuzzlePlayTest, ABubbleSpreadsAfterAMoveUnlessOneBurstInItAndCountsOnce) {
    // The holes keep the match away from the bubble, so none bursts in this move and the one
    // bubble becomes two.
    OpenQuiet(StageFromText({"2 3 1 # Bubble 2 # Bomb", "1 1 4 # 3 4 # Pot"}));
    Play({2, 1}, Down);
    EXPECT_EQ(CountOf(Bubble), 2);

    // The rocket sets the bomb off, and both reach the first bubble.
    OpenQuiet(
        StageFromText({"RocketH Bomb Bubble/3 Pot Pot Pot Pot", "Post Post Post Post 2 Bubble Bomb"}, {{Bubble, 5}}));
    Play({0, 1});
    EXPECT_EQ(CountOf(Bubble), 1);
    // Struck by both the rocket and the bomb, the first bubble counts once, 5 - 1. Since one has
    // burst, the other does not spread, which is why a single bubble is left.
    EXPECT_EQ(Asked(Bubble), 4);
}

TEST_F(PuzzlePlayTest, FireworksHitTheirColumnForNoMoveAndAreChargedAtTheTurnsEnd) {
    TextRows rows = Repeated("Stone:2 Stone:2 Stone:2 Stone:2", 10);
    rows.push_back("Bomb Stone:2 Stone:2 Stone:2");
    OpenQuiet(StageFromText(rows));
    const auto& stock = Get<IItemStockController>();
    const int before = stock.activeHanabi();
    Tap("UseFireworksButton");
    TapCell({2, 5});
    // The stock is still untouched right after the strike; the charge comes only with the turn's
    // end.
    EXPECT_EQ(stock.activeHanabi(), before);
    WaitForTurnEnd();
    EXPECT_EQ(stock.activeHanabi(), before - 1);
    EXPECT_EQ(TextOf("TurnCount"), "15");
    // Column 0 is left out because its lowest cell holds the bomb and not a stone.
    for (int y = 0; y < 11; ++y)
        for (int x = 1; x < 4; ++x) EXPECT_EQ(PieceAt({x, y}).hp(), x == 2 ? 1 : 2);
}

TEST_F(PuzzlePlayTest, ABoardWithoutAMoveIsShuffledTwoSecondsAfterItsAnnouncement) {
    OpenQuiet(StageFromText({"2 3 1 2 5", "1 1 4 5 3"}));
    DragCell({2, 1}, Down);
    WaitUntil([this] { return HasLogged("TurnEndCheck"); }, "the turn's end");
    const double announcedAt = now();
    // Kept at the announcement, so that the first difference from it is the shuffle. The two
    // seconds are measured from here on the loop's clock.
    const TextRows stuck = Board();
    WaitUntil([&] { return Board() != stuck; }, "the shuffle");
    EXPECT_NEAR(now() - announcedAt, 2, 0.05);
    WaitForTurnEnd();
    EXPECT_EQ(TextOf("TurnCount"), "14");
}

TEST_F(PuzzlePlayTest, TheDifficultySetsTheCoinsAndAChallengeCostsMoves) {
    using enum DifficultyLevel;
    // The coins depend on the level alone: Hard gives 50 with or without the challenge, which
    // takes two of the fifteen moves.
    const std::tuple<DifficultyLevel, bool, int, std::string> cases[] = {
        {Normal, false, 10, "15"}, {Hard, false, 50, "15"}, {SuperHard, false, 100, "15"}, {Hard, true, 50, "13"}};
    for (const auto& [level, isChallenge, coins, moves] : cases) {
        auto stage = std::make_shared<StageData>(OneMatch(15, 99));
        stage->UpdateDifficultyLevel(level);
        LeavePuzzle();
        Get<PuzzlePlayData>().SetPlayData(FixtureStageNum, FixtureStageNum, {}, false, isChallenge);
        Get<IPuzzleRepository>().Set(stage);
        GoToPuzzle();
        WaitForPage(MenuIndex::Puzzle);
        WaitForTurnEnd();
        EXPECT_EQ(puzzle().coinCount, coins);
        EXPECT_EQ(TextOf("TurnCount"), moves);
    }
}

TEST_F(PuzzlePlayTest, TheClearMakesAnItemOfEachMoveLeft) {
    StageData stage = StageFromText({"2 3 1 2 5", "1 1 4 5 3"}, {{Piece01, 3}});
    stage.UpdateTurn(5);
    OpenQuiet(stage);
    Play({2, 1}, Down);
    WaitUntil([this] { return CountOf(Bomb) + CountOf(RocketH) + CountOf(RocketV) > 0; }, "the items");
    // One of the five moves made the match, so four are left. They become items together, in the
    // same frame in which the first is seen.
    EXPECT_EQ(CountOf(Bomb) + CountOf(RocketH) + CountOf(RocketV), 4);
    WaitFor(ModalIndex::PuzzleClear);
    EXPECT_EQ(TextOf("TurnCount"), "0");
}

TEST_F(PuzzlePlayTest, ABonusStageClearsWithItsLastMove) {
    // Without any target the stage can end only by its moves, and running out of them clears it
    // here. The match in the bottom row lies below the coin and collects it.
    StageData stage = StageFromText({"2 BonusCoin 1 2", "1 1 4 5"}, {});
    stage.UpdateDifficultyLevel(DifficultyLevel::Bonus);
    stage.UpdateTurn(1);
    OpenQuiet(stage);
    Play({2, 1}, Down);
    WaitFor(ModalIndex::PuzzleClear);
    EXPECT_EQ(Get<PuzzlePlayData>().rewardTmp()->coin, 1);
}

TEST_F(PuzzlePlayTest, AContinueResumesALostStage) {
    EnterStore({.coins = 900});
    OpenQuiet(OneMatch(1, 99));
    Play({2, 1}, Down);
    WaitFor(ModalIndex::PuzzleFailed);
    Tap("UseCoinButton");
    WaitFor(MenuIndex::Puzzle);
    WaitForTurnEnd();
    // The five moves come from the purchase, as the stage's only move was already spent.
    EXPECT_EQ(TextOf("TurnCount"), "5");
    Play({4, 2});
    EXPECT_EQ(TextOf("TurnCount"), "4");
}

TEST_F(PuzzlePlayTest, TheStageEndsWheneverTheOptionsAreOpened) {
    for (const auto& [target, dialog] : {std::pair(3, ModalIndex::PuzzleClear), {99, ModalIndex::PuzzleFailed}}) {
        const auto playLastMove = [&] {
            StageData stage = StageFromText({"2 3 1 2 2", "1 1 4 3 3"}, {{Piece01, target}});
            stage.UpdateTurn(1);
            OpenQuiet(stage);
            Play({2, 1}, Down);
        };
        playLastMove();
        int frames = 0;
        // Measures how many frames after the turn the dialog gets reserved. The runs below play
        // the same stage again and open the options 1, 5 and 40 frames before that moment.
        for (; !Get<IModalStateChanger>().isReserved(); ++frames) Frames();
        WaitFor(dialog);

        for (const int early : {1, 5, 40}) {
            playLastMove();
            Frames(frames - early);
            // Published as an event, so that the options open in exactly this frame without a tap.
            Get<PuzzleEvents>().changeModalIndex.Publish(ModalIndex::GameOption);
            WaitFor(dialog);
        }
    }
}

TEST_F(PuzzlePlayTest, AStageThatEndsUnderTheCurtainDoesNotHoldUpThePlayerWhoGaveUp) {
    for (const int target : {3, 99}) {
        OpenQuiet(OneMatch(1, target));
        Do("back\n tap SuspendButton\n wait GiveUpButtonLostStamina");
        // The dialog covers the board and keeps a drag from reaching it, so the swap is sent as an
        // event. It spends the last move and ends the stage under the dialog.
        Get<PuzzleEvents>().onSwap.Publish({puzzle().pieceList.Get({2, 1})[PieceLayer::Piece], Down, {2, 1}});
        WaitUntil([this] { return puzzle().turnCount == 0 && !Get<PuzzleController>().CheckPending(); }, "the falls");
        Tap("GiveUpButtonLostStamina");
        WaitForPage(MenuIndex::CandyStore);
        EXPECT_FALSE(HasFile(SuspendFile));
    }
}

TEST_F(PuzzlePlayTest, AKillAfterThreeMovesLosesNothingAndAStageGivenUpStaysSo) {
    OpenStage(StageFromText(Repeated("? ? ? ? ? ?", 6), {{Piece01, 200}, {Piece02, 200}}));
    for (int move = 0; move < 3; ++move) {
        // The board is random, so the moves are taken from the puzzle's own hints. Targets of 200
        // keep three moves from ending the stage, and 15 - 3 leaves 12.
        PlayHint(puzzle().hintDataList().at(0));
        WaitForTurnEnd();
    }
    const auto progress = [this] {
        return std::tuple(Board(), TextOf("TurnCount"), puzzle().stageTargetList, puzzle().coinCount);
    };
    const auto before = progress();
    Kill();
    WaitForPage(MenuIndex::Puzzle);
    WaitForTurnEnd();
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(TextOf("TurnCount"), "12");

    // A long queue of one colour keeps the cascade going.
    puzzle().reserveGeneratePieceList.assign(2000, Piece03);
    Tap("UseBowButton");
    TapCell({0, 0});
    Do("back\n tap SuspendButton\n tap GiveUpButtonLostStamina");
    EXPECT_FALSE(CanMove());
    WaitForPage(MenuIndex::CandyStore);
    // Gives the cascade that was left behind time to write a late save. The kill after it would
    // then bring the abandoned stage back.
    PassSeconds(3);
    Kill();
    PassSeconds(5);
    EXPECT_EQ(state().menu, MenuIndex::CandyStore);
    EXPECT_FALSE(HasFile(SuspendFile));
}

TEST_F(PuzzlePlayTest, ADamagedSuspendFileCostsOnlyItsStage) {
    EnterStore({.stageNum = 30, .coins = 777});
    OpenStage(OneMatch(15, 99));
    // The first content is a real suspend file cut off after 1000 bytes, for which a stage had to
    // be open. The second decrypts properly but holds a list where an object is expected.
    const std::pair<std::string, std::string> cases[] = {
        {ReadFile(SuspendFile).substr(0, 1000), "セーブデータ読み込み時に不明なエラー"},
        {Get<Corvane::Crypt>().Encrypt("[]"), "not a JSON object"},
    };
    for (const auto& [content, reason] : cases) {
        // The game is stopped before the file is written, so that it cannot replace the damaged
        // content with a save of its own.
        Stop();
        WriteFile(SuspendFile, content);
        WaitFor(ModalIndex::Confirm);
        EXPECT_TRUE(HasLogged(reason));
        Tap("YesButton");
        WaitForPage(MenuIndex::CandyStore);
        const PlayerData player = SavedGame().playerData;
        // The player's progress is saved apart from the stage, so both the stage number and the
        // coins outlive the damaged file.
        EXPECT_EQ(std::pair(player.stageNum, player.freeCoin), std::pair(30, 777));
        OpenStage(OneMatch(15, 99));
        EXPECT_TRUE(CanMove());
    }
}

TEST_F(PuzzlePlayTest, OnAFailingDiskPlayGoesOnAndTheEarlierSuspendFileSurvives) {
    OpenQuiet(OneMatch(15, 99));
    const TextRows start = Board();
    // Set only after the stage has opened, so an intact suspend file with the starting board is
    // already on the disk.
    faults().Set(Platform::Fault::DiskFull);
    Play({2, 1}, Down);
    EXPECT_TRUE(CanMove());
    EXPECT_TRUE(HasLogged("PuzzleSaveDataManager 保存失敗"));

    faults().Clear();
    Kill();
    WaitForPage(MenuIndex::Puzzle);
    // The move made on the full disk is lost, and the game resumes from the board of the last save
    // that succeeded.
    EXPECT_EQ(Board(), start);
}

} // namespace
} // namespace Orlep::Puzzle
