/*
 * Checks what items clear, how one sets off another, and where missiles aim. Missiles and rainbows
 * work in two stages: playing the item leaves a missile in reserveMissileList or a sweep among the
 * recorded steps, and the test then acts for the view through EraseMissileTarget or Sweep. Areas
 * are measured by counting the cells emptied on a full board of 9 by 11 pots.
 */
#include "game/Puzzle/Rules/MissileTargeting.h"
#include "tests/game/Puzzle/PuzzleTest.h"

namespace Orlep::Puzzle {

namespace {

class ItemTest : public PuzzleTest {
protected:
    /// A full board of pots, which only items hurt, with the given items in the bottom row from the left.
    void BuildAmongPots(std::initializer_list<std::string> items) {
        TextRows rows = Filled("Pot");
        // Each "Pot " takes four characters, so two items replace the first 2 * 4 - 1 = 7, which
        // is "Pot Pot".
        rows.back().replace(0, items.size() * 4 - 1, Engine::Join(items, " "));
        Build(rows);
    }

    int Cleared() const { return data.pieceList.CountOf(Empty); }

    /// Plays the view's share of the sweep that the last pass started.
    void Sweep() {
        const ItemExecuteData sweep = data.itemExecuteTurnDataList.at(0).itemExecuteDataList.at(0);
        for (const PiecePosition cell : data.pieceList.cells())
            if (At(cell).pieceType() == sweep.rainbowTargetPieceType)
                controller.AddReserveRainbow(*controller.GetPiece(cell, PieceLayer::Piece));
        // Taken before the sweep is resolved, when swept pieces may have turned into bombs but
        // have not yet gone off.
        reached = Board();
        EXPECT_TRUE(controller.ResolveRainbow(sweep));
    }

    TextRows reached;
};

TEST_F(ItemTest, EachItemAndPairClearsItsArea) {
    // The item lands at {0, 0}, where the edges cut its area. A bomb's 5 by 5 leaves 3 * 3 = 9
    // cells, two rockets clear 9 + 11 - 1 = 19, and a rocket with a bomb clears two rows and two
    // columns, 18 + 22 - 4 = 36. Missiles are counted while they wait, before they hit.
    struct Case {
        std::string partner;
        std::string dragged;
        int cleared;
        std::size_t missiles;
    };
    // The dragged one lands in the corner.
    const Case cases[] = {
        {"Pot", "RocketH", 9, 0},  {"Pot", "RocketV", 11, 0},     {"Pot", "Bomb", 9, 0},
        {"Pot", "Missile", 3, 1},  {"RocketV", "RocketV", 19, 0}, {"RocketH", "Bomb", 36, 0},
        {"Bomb", "Bomb", 25, 0},   {"Rainbow", "Rainbow", 99, 0}, {"Missile", "Missile", 3, 3},
        {"Missile", "Bomb", 3, 1},
    };
    for (const auto& [partner, dragged, cleared, missiles] : cases) {
        BuildAmongPots({partner, dragged});
        EXPECT_TRUE(Drag({1, 0}, Left));
        EXPECT_EQ(Cleared(), cleared) << dragged << " onto " << partner;
        EXPECT_EQ(data.reserveMissileList.size(), missiles) << dragged << " onto " << partner;
    }
}

TEST_F(ItemTest, AChainIsRecordedStepByStepAndSparesCoveredItems) {
    BuildAmongPots({"RocketH", "RocketV+Ice", "Pot", "Pot", "Pot", "Bomb"});
    Tap({0, 0});
    const std::vector<ItemExecuteTurnData>& steps = data.itemExecuteTurnDataList;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].itemExecuteDataList.at(0).executePieceType, RocketH);
    EXPECT_EQ(steps[1].itemExecuteDataList.at(0).executePieceType, Bomb);
    EXPECT_TRUE(steps[2].itemExecuteDataList.empty());
    EXPECT_EQ(Board().back(), ". RocketV . . . . . . .");
    // The row gives 8, as the covered rocket loses its ice and stays, and the bomb adds two rows
    // of 5 above it.
    EXPECT_EQ(Cleared(), 18);
}

TEST_F(ItemTest, ARainbowSweepsItsPartnersKindAndActsOnTheNeighbours) {
    Build({"2+Ice 3 2+Wall:2 3", "Rainbow 2 Egg:3 2"});
    Drag({0, 0}, Right);
    EXPECT_TRUE(controller.CheckPending());
    Sweep();
    // Ice and wall both keep their 2 on the board, though the ice breaks. The egg drops from 3 to
    // 1, as the cells on either side of it are cleared.
    EXPECT_EQ(Board(), (TextRows{"2 3 2+Wall:2 3", ". . Egg ."}));
    EXPECT_TRUE(At({0, 1}).enableFall());
    EXPECT_FALSE(controller.CheckPending());
}

TEST_F(ItemTest, ARainbowWithABombTurnsTheMostNumerousKindIntoBombs) {
    Build({"Rainbow Bomb 3 2 . . . . 2"}, {{Piece02, 5}});
    Drag({0, 0}, Right);
    Sweep();
    // The two 2s outnumber the single 3, so they become bombs, and they still count towards the
    // target: 5 - 2 = 3.
    EXPECT_EQ(reached, TextRows{"Bomb Rainbow 3 Bomb . . . . Bomb"});
    EXPECT_EQ(Cleared(), 9);
    EXPECT_EQ(Remaining(Piece02), 3);
}

TEST_F(ItemTest, AMissilePrefersATargetThenWhatLiesUnderADaruma) {
    Build({". . Daruma . 1", "Missile . 2 3 Egg"}, {{Egg, 1}, {Daruma, 1}});
    Tap({0, 0});
    const MissileData missile = data.reserveMissileList.at(0);
    EXPECT_EQ(controller.GetMissileTarget(missile)->pieceType(), Egg);

    // With the egg gone the same missile aims anew, at the 2 that lies under the daruma.
    Use(Hammer, {4, 0});
    const PiecePtr target = controller.GetMissileTarget(missile);
    EXPECT_EQ(target->pieceType(), Piece02);
    controller.EraseMissileTarget({missile, target});
    EXPECT_EQ(Board().back(), ". . . 3 .");
    EXPECT_FALSE(controller.Resolve());
}

TEST_F(ItemTest, AMissileCarriesARocketToTheRowWithTheMostTargets) {
    Build({"Egg . . . .", "Egg . . Egg Stone", ". . . . .", "Missile RocketH . . ."}, {{Egg, 3}});
    Drag({0, 0}, Right);
    const MissileData missile = data.reserveMissileList.at(0);
    controller.EraseMissileTarget(
        {.missileData = missile, .targetPosition = controller.GetCombineMissileTarget(missile)});
    // The row with two eggs is cleared, stone included. The egg above it is the one cell of 20
    // left, hence 19.
    EXPECT_EQ(Board()[0], "Egg . . . .");
    EXPECT_EQ(Cleared(), 19);
}

TEST_F(ItemTest, ARocketsMissileTakesEquallyGoodLinesAlikeWhateverHolesTheyHave) {
    // Two lines hold one egg each, and the first is all holes but for its egg.
    const struct {
        TextRows rows;
        bool sweepsRows;
        PiecePosition egg;
    } cases[] = {
        {{"Egg # #", "Egg 1 2", "1 2 3"}, true, {0, 2}},
        {{"Egg 1 3", "# Egg 2", "# 2 1"}, false, {0, 2}},
    };
    constexpr int Draws = 300;
    for (const auto& [rows, sweepsRows, egg] : cases) {
        SCOPED_TRACE(rows.front());
        Build(rows, {{Egg, 2}});
        int toTheLineWithHoles = 0;
        // Each seed gives one draw. The two lines tie with one egg each, so about 150 of the 300
        // draws, give or take 50, go to the line with the holes.
        for (int seed = 1; seed <= Draws; ++seed) {
            game.Reseed(seed);
            const MissileTargeting targeting(data);
            const PiecePosition cell = sweepsRows ? targeting.FindBestRocketH() : targeting.FindBestRocketV();
            ASSERT_FALSE(data.pieceList.Get(cell).blank()) << cell.ToString();
            if (sweepsRows ? cell.y == egg.y : cell.x == egg.x) {
                // The egg's cell is the only one in that line that is not a hole.
                EXPECT_EQ(cell, egg);
                ++toTheLineWithHoles;
            }
        }
        EXPECT_NEAR(toTheLineWithHoles, Draws / 2, Draws / 6);
    }
}

TEST_F(ItemTest, AMissileWhoseTargetHasGoneHitsNothing) {
    Build({"Missile . Egg 1"}, {{Egg, 2}});
    Tap({0, 0});
    const MissileData missile = data.reserveMissileList.at(0);
    const PiecePtr egg = controller.GetMissileTarget(missile);
    // The target goes while the missile is on its way; the missile is then spent on nothing and
    // does not turn to the 1.
    Use(Hammer, {2, 0});
    controller.EraseMissileTarget({missile, egg});
    EXPECT_EQ(Board(), TextRows{". . . 1"});
    EXPECT_FALSE(controller.Resolve());
}

TEST_F(ItemTest, OnlyAMissileWithNothingToAimAtIsDropped) {
    Build({"Missile . 1"});
    Tap({0, 0});
    // The 1 is no target of the stage but still something to hit, so the missile stays until the
    // hammer has removed it.
    EXPECT_TRUE(controller.DropAimlessMissiles().empty());
    EXPECT_FALSE(data.CheckReserveMissileTarget());

    Use(Hammer, {2, 0});
    EXPECT_EQ(controller.DropAimlessMissiles().size(), 1u);
    EXPECT_FALSE(controller.Resolve());
}

TEST_F(ItemTest, SupportItemsHitTheirCellsAndCostNoMove) {
    for (const auto& [item, cleared] : {std::pair(Hammer, 1), {Bow, 9}, {Fireworks, 11}}) {
        Build(Filled("Pot"));
        EXPECT_TRUE(Use(item, {2, 4}));
        EXPECT_EQ(Cleared(), cleared);
        EXPECT_EQ(data.turnCount, 15);
    }
}

TEST_F(ItemTest, AHammerIsRefusedWhereItCannotActAndStaysChosen) {
    Build({"Daruma # . 1+Curtain/1@A Daruma+Ice Kite+Grass"});
    controller.PrepareSelectSupportItem();
    for (const int x : {-1, 0, 1, 2, 3}) EXPECT_FALSE(controller.SelectSupportItem(Hammer, {x, 0})) << x;
    EXPECT_FALSE(controller.CheckEnableSelect());
    // The ice or grass gives the hammer something to hit, where a bare daruma is refused.
    for (const int x : {4, 5}) EXPECT_TRUE(controller.SelectSupportItem(Hammer, {x, 0})) << x;
    EXPECT_TRUE(controller.CheckEnableSelect());
}

TEST_F(ItemTest, AtTheClearACoveredItemPaysOnceAndStillGoesOffWhenFreed) {
    Build({"RocketH Bomb+Ice Stone:3"});
    // The rocket goes off first and breaks the ice, and the freed bomb follows in the next pass.
    // Their two hits take the stone from 3 to 1.
    EXPECT_TRUE(controller.ResolveAllItem());
    EXPECT_TRUE(controller.ResolveAllItem());
    EXPECT_FALSE(controller.ResolveAllItem());
    EXPECT_EQ(Board(), TextRows{". . Stone"});
    EXPECT_EQ(data.coinCount, 2 + 3);
}

} // namespace

} // namespace Orlep::Puzzle
