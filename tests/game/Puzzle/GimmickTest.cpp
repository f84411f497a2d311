/*
 * Checks how obstacles, covers and blocks wear down, spread or leave when matches and items reach
 * them. Boards are built from text and read back as text: a colon gives a strength or count, a
 * slash a colour, and an @ tag ties cells into one group. Resolve handles the matches, Use and Tap
 * play an item, and Remaining tells how much of a target is still asked for.
 */
#include "game/Puzzle/Pieces/ConnectedPieces.h"
#include "game/Puzzle/Pieces/GeneratorPiece.h"
#include "tests/game/Puzzle/PuzzleTest.h"

namespace Orlep::Puzzle {

namespace {

class GimmickTest : public PuzzleTest {
protected:
    /// The two rows of a block of two by two cells, each followed by the same further cells.
    static TextRows Block(const std::string& kind, const std::string& values, const std::string& beside = "") {
        // For "Mix" and ":5/1" this gives "MixChild@a MixChild@a " over "MixParent:5/1@a
        // MixChild@a ", so the parent is the lower left cell.
        const std::string child = kind + "Child@a ";
        return {child + child + beside, kind + "Parent" + values + "@a " + child + beside};
    }

    // Rows run from the top down, so the pushed row becomes the new bottom and the given ones move
    // up by one cell.
    static TextRows Above(TextRows rows, const std::string& row) {
        rows.push_back(row);
        return rows;
    }

    /// Ends the move on a board that has nothing to refill.
    void Settle() {
        controller.Resolve();
        controller.ErodeBubbleGimmick();
    }
};

TEST_F(GimmickTest, AMatchThatTouchesWithTwoCellsActsByEachKindsRule) {
    // The ones form an L that touches the middle cell from the left and from below. An egg counts
    // both touches as one hit, 4 to 3, while a rice cracker counts them singly, 3 to 1. Cardboard
    // with a colour gives way to that colour alone, a post counts upwards, and a wall takes the
    // hit for the egg under it.
    const std::pair<std::string, std::string> cases[] = {
        {"Egg:4", "Egg:3"},
        {"FoodCan:3", "FoodCan:2"},
        {"Capsule", "."},
        {"CardboardAll:3", "CardboardAll:2"},
        {"Cardboard:3/1", "Cardboard:2/1"},
        {"Cardboard:3/2", "Cardboard:3/2"},
        {"Pig:2", "Pig:2"},
        {"Pig", "."},
        {"Stone", "Stone"},
        {"Pot", "Pot"},
        {"RiceCracker:3", "RiceCracker"},
        {"Bubble:2/4", "4"},
        {"Post", "Post:2"},
        {"Generator:3/2", "Generator:2/2"},
        {"Egg+Wall:3", "Egg+Wall:2"},
        {"Egg+Ice", "Egg+Ice"},
        {"Egg+Curtain/2@A", "Egg+Curtain/2"},
        {"Grass+2", "Grass+2"},
    };
    for (const auto& [before, after] : cases) {
        Build({"1 . .", "1 " + before + " .", "1 1 1"});
        controller.Resolve();
        const std::string row = Board()[1];
        EXPECT_EQ(row.substr(row.find(' ') + 1), after + " .") << before;
    }
}

TEST_F(GimmickTest, AMatchWearsDownWhatLiesOverAndUnderIt) {
    Build({"1+Ice:2 1+Rope+Grass 1+Grass:2"});
    controller.Resolve();
    // The ice loses one of two layers and the rope breaks, each sparing its piece; the third piece
    // goes and wears its grass from 2 to 1.
    EXPECT_EQ(Board(), TextRows{"1+Ice Grass+1 Grass"});
}

TEST_F(GimmickTest, APigIgnoresMatchesUntilAnItemHasHitIt) {
    Build({"Pig:2 . .", "1 1 1"}, {{Pig, 1}});
    // The hammer takes the pig from 2 to 1, and the row of ones waiting below then finishes it.
    Use(Hammer, {0, 1});
    EXPECT_EQ(Remaining(Pig), 0);
}

TEST_F(GimmickTest, WhatTwoItemsReachCountsAndPaysOnce) {
    Build({"RocketH RocketH Bubble/2 1+Ice 1+Rope BonusCoin"}, {{Bubble, 5}, {Ice, 5}, {Rope, 5}});
    Tap({0, 0});
    // Both rockets cross the whole row, but the second does not hit the pieces that the first has
    // just freed.
    EXPECT_EQ(Board(), TextRows{". . 2 1 1 ."});
    for (const PieceType target : {Bubble, Ice, Rope}) EXPECT_EQ(Remaining(target), 4) << NameOf(target);
    EXPECT_EQ(data.coinCount, 1);
}

TEST_F(GimmickTest, ABubbleSpreadsOnceAfterAMoveUnlessOneBurstInIt) {
    Build({"Bubble 2 3 . . Bubble", "Stone Stone . . . .", "RocketV . . . . RocketV"});
    Settle();
    EXPECT_EQ(Board()[0], "Bubble 2 3 . . Bubble");

    Tap({5, 0});
    Settle();
    EXPECT_EQ(Board()[0], "Bubble 2 3 . . .");

    // Starts another move, this time without a burst; the two settlings that follow spread the
    // bubble once, over the 2.
    controller.AddTurn(-1);
    Settle();
    Settle();
    EXPECT_EQ(Board()[0], "Bubble Bubble/2 3 . . .");
    EXPECT_TRUE(data.bubbleErodeData.IsPending());
}

TEST_F(GimmickTest, AGeneratorMakesOnlyWhatIsStillAskedForAndThenStops) {
    Build({"Generator/4 1 2 3 1 2+Ice 4"}, {{Piece04, 3}});
    EXPECT_TRUE(Use(Hammer, {0, 0}));
    GeneratorPiece& generator = *At({0, 0}).As<GeneratorPiece>();
    // Three are asked for and one 4 is on the board already, so two are made; the iced 2 is passed
    // over.
    EXPECT_EQ(generator.generatePieceList().size(), 2u);
    EXPECT_EQ(At({5, 0}).pieceType(), Piece02);
    EXPECT_TRUE(controller.CheckPending());

    generator.CheckCompleted(data);
    Use(Hammer, {0, 0});
    EXPECT_EQ(generator.hp(), 0);
}

TEST_F(GimmickTest, AFossilGoesWithOneCellAndATeacupWithAll) {
    Build({"Fossil@1 Fossil@1 Teacup@1", "Fossil@1 Fossil@1 Teacup@1", "1 1 1"}, {{Fossil, 9}, {Teacup, 9}});
    // Neighbours run clockwise from the one above: up, upper right and right belong to the same
    // fossil.
    EXPECT_THAT(At({0, 1}).As<IConnectPiece>()->connectInfoList(),
                testing::ElementsAre(true, true, true, false, false, false, false, false));
    controller.Resolve();
    // The match touches the lower cells. All four fossil cells go, while the teacup's worn cell
    // waits at 0 for the upper one.
    EXPECT_EQ(Board(), (TextRows{". . Teacup", ". . Teacup:0", ". . ."}));
    EXPECT_EQ(Remaining(Fossil), 5);
    Use(Hammer, {2, 2});
    EXPECT_EQ(Remaining(Teacup), 7);
}

TEST_F(GimmickTest, TheLastCurtainTakesTheErasuresFirstAndPassesOnTheRest) {
    Build({"2+Curtain:3/1@A 2+Curtain:2/1@B 3+Curtain:2/1@B", "1 1 1"}, {{Curtain, 3}});
    controller.Resolve();
    // Of three erasures, curtain B takes two for its strength of 2 and frees both its cells; A
    // takes the third, 3 to 2. The target counts cells, so 3 - 2 = 1 is left.
    EXPECT_EQ(Board()[0], "2+Curtain:2/1 2 3");
    EXPECT_EQ(Remaining(Curtain), 1);
}

TEST_F(GimmickTest, EachBlockCountsTwoTouchingOrStruckCellsByItsOwnRule) {
    struct Case {
        std::string kind;
        std::string values;
        int hpAfterMatch;
        int hpAfterBow;
    };
    // The match touches two lower cells and the bow strikes two upper ones. A mix loses 1 to
    // either and ignores a match of another colour; a cupboard loses 1 to the match at 11 but 2 at
    // 9, and 2 to the bow.
    const Case cases[] = {
        {"Mix", ":5/1", 4, 3},      {"Mix", ":5/2", 5, 4},     {"MixAll", "", 3, 2},
        {"Cupboard", ":11", 10, 8}, {"Cupboard", ":9", 7, 5},  {"Vault", ":5", 5, 4},
        {"Fence", ":5", 4, 3},      {"Lantern", ":9/1", 8, 7}, {"Lantern", ":9/4", 9, 8},
    };
    for (const auto& [kind, values, hpAfterMatch, hpAfterBow] : cases) {
        Build(Above(Block(kind, values, "."), "1 1 1"));
        controller.Resolve();
        EXPECT_EQ(At({0, 1}).hp(), hpAfterMatch) << kind << values;
        Use(Bow, {2, 2});
        EXPECT_EQ(At({0, 1}).hp(), hpAfterBow) << kind << values;
    }
}

TEST_F(GimmickTest, AMixAllBlockLeavesAsAMixAfterFourColours) {
    Build(Block("MixAll", ""), {{MixParent, 2}});
    for (int hit = 0; hit < 4; ++hit) Use(Hammer, {1, 1});
    EXPECT_EQ(Board(), Filled(".", 2, 2));
    EXPECT_EQ(Remaining(MixParent), 1);
}

TEST_F(GimmickTest, ALanternChangesColourOnceInEachMoveThatActs) {
    Build(Block("Lantern", ":9/4", ". 1 RocketV RocketV"));
    // Swaps two equal pieces, which makes no match and so leaves the lantern's colour alone.
    Drag({3, 0}, Up);
    EXPECT_EQ(At({0, 0}).subType(), Piece04);
    Tap({4, 0});
    Use(Hammer, {3, 0});
    EXPECT_EQ(At({0, 0}).subType(), Piece01);
}

TEST_F(GimmickTest, ABrokenFenceLeavesGrassAndRaisesItsTarget) {
    Build({". . . . .", "# FenceChild@a FenceChild@a Post .", ". FenceParent@a FenceChild@a . .", "Grass . . . ."},
          {{Grass, 1}, {FenceParent, 1}});
    Use(Hammer, {2, 2});
    EXPECT_EQ(Board(), (TextRows{"Grass:2 Grass:2 Grass:2 Grass:2 .", "# Grass:2 Grass:2 Post .",
                                 "Grass:2 Grass:2 Grass:2 Grass:2 .", "Grass Grass:2 Grass:2 Grass:2 ."}));
    // Grass reaches the block and the ring of cells around it, except the hole and the post, and
    // the patch already there keeps its 1. That adds 13 cells to the target of 1.
    EXPECT_EQ(Remaining(Grass), 14);
    EXPECT_EQ(Remaining(FenceParent), 0);
}

TEST_F(GimmickTest, ATreasureIsCollectedWithItsLastGrass) {
    Build({"TreasureParent@a+Grass TreasureChild@a+Grass"}, {{TreasureParent, 1}});
    Use(Hammer, {0, 0});
    EXPECT_FALSE(controller.CheckClear());
    Use(Hammer, {1, 0});
    EXPECT_TRUE(controller.CheckClear());
}

TEST_F(GimmickTest, DarumaAndKiteLeaveOnlyFromTheLowestCellAndUnheld) {
    Build({"Kite Daruma .", "# Stone Daruma+Ice"}, {{Kite, 1}, {Daruma, 2}});
    EXPECT_TRUE(controller.Resolve());
    // The kite stands over a hole, which makes its cell the lowest of the column. One daruma has a
    // stone below it and the other is held by ice.
    EXPECT_EQ(Board(), (TextRows{". Daruma .", "# Stone Daruma+Ice"}));
    EXPECT_EQ(Remaining(Kite), 0);
}

TEST(PieceFactoryTest, MakesEachKindAndRefusesWhatCannotAppear) {
    for (int value = 0; value <= static_cast<int>(SupportItemMax); ++value) {
        const auto type = static_cast<PieceType>(value);
        if (IsStandard(type) || IsItem(type) || IsGimmick(type))
            EXPECT_EQ(PieceFactory::CreateDefault(type)->pieceType(), type);
    }
    EXPECT_EQ(PieceFactory::Create(Egg)->hp(), 4);
    // A post starts at 1 although 3 is asked for.
    EXPECT_EQ(PieceFactory::Create({.pieceType = Post, .hp = 3})->hp(), 1);
    EXPECT_THAT([] { PieceFactory::Create(Wall); },
                testing::ThrowsMessage<std::invalid_argument>("Wallは途中で生成出来ません"));
    EXPECT_THAT([] { PieceFactory::GetClassType(Hammer); },
                testing::ThrowsMessage<std::domain_error>("型 Hammer はサポートされていません"));
}

} // namespace

} // namespace Orlep::Puzzle
