/*
 * Opens stages on the real puzzle page and measures when its effects act: when the struck pieces
 * start to go, when missiles and fly-ins land, and when the effects are gone again. A shared
 * fixture builds a full board, starts an effect by a tap or a drag, and samples the piece views
 * frame by frame on the world's own loop. Some tests create an effect directly under the world's
 * root instead and drive it by the tasks that it returns. The last two follow the bonus items from
 * their lists to their cells.
 */
#include "engine/Scene/Animator.h"
#include "engine/Scene/World.h"
#include "game/Player/IItemStockController.h"
#include "game/Screens/Puzzle/Effects/MissileFlyEffect.h"
#include "game/Screens/Puzzle/Effects/TargetEffectView.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"
#include "tests/support/BoardTest.h"

namespace Orlep::Puzzle {
namespace {

using enum PieceType;

// The board has columns 0 to 8 and rows 0 to 10, so this cell has four neighbours to each side and
// five above and below.
constexpr PiecePosition Middle{4, 5};

class EffectsTest : public BoardTest {
protected:
    /// The largest board, with `item` in the middle and `partner` to the left of it.
    void OpenFullBoard(const std::string& item, const std::string& partner = "?") {
        // Row 5 of eleven is the middle counted from either end. Its text holds three random
        // cells, the partner at x = 3, the item at x = 4 and four more random cells, nine in all.
        TextRows rows(11, "? ? ? ? ? ? ? ? ?");
        rows[5] = "? ? ? " + partner + " " + item + " ? ? ? ?";
        OpenStage(StageFromText(rows));
    }

    /// Drags from a cell to the middle, or taps that. Gives for each of `cells` the milliseconds from the effect's
    /// start until its view starts to go.
    std::vector<int> StrikeTimes(PiecePosition from, std::string_view effect, const std::vector<PiecePosition>& cells) {
        // The views are looked up before the press, because once the effect has struck, a cell may
        // hold another piece or none.
        std::vector<PieceViewRef> views;
        for (const PiecePosition cell : cells)
            views.emplace_back(Get<PieceComponentManager>().Get(PieceLayer::Piece, cell));
        // In single steps, since the driver's taps and drags let several frames pass.
        Press(PointOfCell(from));
        // Without the move, the press and release on the middle make a tap.
        if (from != Middle) Move(PointOfCell(Middle));
        Release();
        WaitUntil([&] { return IsShown(effect); }, effect, 1);

        // Times count from the frame in which the effect is first seen, on the loop's clock, so
        // the speed of the machine does not matter.
        const double start = world().loop().time();
        std::vector<int> times;
        for (const PieceViewRef& view : views) {
            // The views are awaited one after another. A view that went before its predecessor in
            // the list would get the predecessor's time, so the cells of a case must stand in the
            // order in which they are struck; equal times are fine.
            WaitUntil([&] { return !view; }, "a strike", 3);
            times.push_back(static_cast<int>(std::lround((world().loop().time() - start) * 1000)));
        }
        return times;
    }
};

TEST_F(EffectsTest, PiecesGoWhenTheEffectReachesThem) {
    struct Case {
        std::string item;
        std::string partner;
        std::string effect;
        std::vector<PiecePosition> cells;
        std::vector<int> milliseconds;
    };
    // The rocket's times grow by 50 ms a cell: from x = 4, the cells at distance 2, 3 and 4 go
    // after 50, 100 and 150 ms, and those at distance 5 after 200. Two rockets follow the same
    // pace from a later start, with 550 ms at distance 1 and 750 at distance 5. A bomb strikes its
    // whole area at once.
    const Case cases[] = {
        {"RocketH", "?", "ItemRocketHorizontalEffect", {{6, 5}, {1, 5}, {8, 5}}, {50, 100, 150}},
        {"RocketV", "?", "ItemRocketVerticalEffect", {{4, 7}, {4, 0}, {4, 10}}, {50, 200, 200}},
        {"Bomb", "?", "ItemBombEffect", {{4, 6}, {6, 7}}, {170, 170}},
        {"Bomb", "Bomb", "ItemCombineBombEffect", {{4, 6}, {8, 9}}, {1050, 1050}},
        {"Missile", "Bomb", "ItemCombineMissileBombEffect", {{4, 6}, {5, 5}}, {500, 500}},
        {"RocketV", "RocketV", "ItemCombineRocketEffect", {{5, 5}, {0, 5}, {4, 10}}, {550, 700, 750}},
        {"Bomb", "RocketH", "ItemCombineRocketBombEffect", {{5, 6}, {0, 4}, {5, 10}}, {650, 800, 850}},
        {"Rainbow", "Rainbow", "ItemCombineRainbowEffect", {{5, 5}, {8, 10}}, {1020, 1540}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.effect);
        OpenFullBoard(each.item, each.partner);
        // The partner lies to the left, so a combination starts with a drag from there onto the
        // item. A lone item is tapped.
        const PiecePosition from = each.partner == "?" ? Middle : Middle + BoardStep::Left;
        const std::vector<int> times = StrikeTimes(from, each.effect, each.cells);
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], each.milliseconds[i], 35) << i;
        WaitUntil([&] { return !IsShown(each.effect); }, "the effect to remove itself", 4);
    }
}

TEST_F(EffectsTest, ToolsStrikeAtTheirBlowAndFromTheEdge) {
    EnterStore({});
    Get<IItemStockController>().SetActiveItem(1);
    // The bow crosses its row in 400 ms from x = 0 to x = 8, and the fireworks their column in 500
    // ms from y = 0 to y = 10: 50 ms a cell for both, counted from the edge and not from the cell
    // that was aimed at.
    const std::tuple<std::string, std::vector<PiecePosition>, std::vector<int>> cases[] = {
        {"Hammer", {Middle}, {500}},
        {"Bow", {{0, 5}, {8, 5}}, {550, 950}},
        {"Fireworks", {{4, 0}, {4, 10}}, {550, 1050}},
    };
    for (const auto& [tool, cells, milliseconds] : cases) {
        OpenFullBoard("?");
        Tap("Use" + tool + "Button");
        // The button has armed the tool, so this tap on the middle aims it.
        const std::vector<int> times = StrikeTimes(Middle, "Item" + tool + "Effect", cells);
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], milliseconds[i], 50) << tool;
    }
}

TEST_F(EffectsTest, AMissileArrivesExactlyOrGivesUpATargetThatHasGone) {
    OpenFullBoard("?");
    auto& missile = MissileFlyEffect::Create(Missile, world().root(), Get<PuzzleAudioController>());
    missile.PlayStart({});
    // The second goal equals the first, so that flight has no distance to cover and must still
    // finish. The third starts where the second ended.
    for (const Vec2 goal : {Vec2{4, -6}, Vec2{4, -6}, Vec2{-5, 5}}) {
        const Task<> flight = missile.MoveTarget(FlightGoal(goal));
        WaitUntil([&] { return flight.isDone(); }, "the arrival", 2);
        EXPECT_LT(Distance(missile.BindNode("Missile").worldPosition(), goal), 0.001f);
    }

    PieceComponentBase* victim = Get<PieceComponentManager>().Get(PieceLayer::Piece, PiecePosition{8, 0});
    // The goal is now a reference to a piece's view instead of a fixed point, so it can vanish
    // during the flight.
    const Task<> flight = missile.MoveTarget(FlightGoal(PieceViewRef(victim)));
    Frames(5);
    victim->Erase(false);
    Frames(2);
    EXPECT_TRUE(flight.isDone());
}

TEST_F(EffectsTest, FlyInsLandAndThenFadeAway) {
    OpenFullBoard("?");
    auto& layer =
        world().root().AddChild("FlyIns").Add<TargetEffectView>(TargetEffectView::Deps{Get<PuzzleAudioController>()});
    // A type with nothing to show gives a task that is already done, so a caller may await it
    // without losing a frame, and the layer does not count as playing.
    EXPECT_TRUE(layer.Play(TreasureParentPiece("a", "Unknown"), {}, {}).isDone());
    EXPECT_TRUE(layer.Play(MixChild, {}, {}).isDone());
    EXPECT_FALSE(layer.CheckPlaying());

    const Vec2 goal{-3, 8};
    std::vector<Task<>> flights{layer.Play(TreasureParentPiece("a", "TreasurePieceF"), {}, goal)};
    for (const PieceType type : {Piece06, Grass, Post, BonusCoin, MixAllParent})
        flights.push_back(layer.Play(type, {}, goal));
    // Each flight adds its own child node within the call to Play, before any frame has passed.
    EXPECT_EQ(layer.node().children().size(), flights.size());
    const Task<> all = WhenAll(flights);
    WaitUntil([&] { return all.isDone(); }, "the landings", 2);
    // A landing does not remove the node at once: it stays at the goal while its particles run
    // out, and CheckPlaying stays true until then.
    EXPECT_LT(Distance(layer.node().children().front()->worldPosition(), goal), 0.001f);
    WaitUntil([&] { return !layer.CheckPlaying(); }, "the last particles", 2);
}

TEST_F(EffectsTest, AGeneratorLeavesNoEffectBehind) {
    OpenFullBoard("Missile", "Generator:1/1");
    // Its show is one shake; the throw that follows it is heard, not played.
    Animator& generator =
        *Get<PieceComponentManager>().Get(PieceLayer::Piece, Middle + BoardStep::Left)->node().Get<Animator>();
    std::vector<std::string> states;
    // The name is captured by value, since the loop variable is gone by the time the state is
    // entered. Exactly one entry is expected at the end, so a second shake or a Damage2 would fail
    // the test.
    for (const char* state : {"Damage1", "Damage2"})
        generator.AddBehaviour(state, {.onEnter = [&states, state] { states.emplace_back(state); }});
    TapCell(Middle);
    WaitUntil([&] { return IsShown("GenerateEffect"); }, "a thrown sweet", 2);
    WaitForTurnEnd();
    PassSeconds(1);
    EXPECT_FALSE(IsShown("GenerateEffect"));
    EXPECT_THAT(states, testing::ElementsAre("Damage1"));
}

TEST_F(EffectsTest, StreakItemsFlyFromTheGrandmotherToTheirCells) {
    OpenFullBoard("RocketH");
    puzzle().reserveStreakItemList = {Bomb, Missile, Rainbow};
    TapCell(Middle);
    WaitUntil([&] { return IsShown("BonusGrandma"); }, "the grandmother", 20);
    // A copy, so that the pieces can still be followed if the puzzle changes its own list during
    // the show.
    const std::vector<PiecePtr> items = puzzle().bonusItemData.itemPieceList;
    ASSERT_EQ(items.size(), 3U);
    const auto nodeOf = [&](const PiecePtr& item) -> Node& {
        return Get<PieceComponentManager>().Get(item->id())->node();
    };
    EXPECT_FALSE(nodeOf(items.front()).activeSelf());

    // She leaves as the items take off, and they fly on over the board.
    WaitUntil([&] { return !IsShown("BonusGrandma"); }, "her to leave", 1.6);
    // More than one unit away from its cell means that the item is still flying after she has
    // left; 0.8 seconds later it must be within one.
    for (const PiecePtr& item : items) {
        EXPECT_GT(Distance(PointOf(nodeOf(item)), PointOfCell(item->endPosition)), 1);
        EXPECT_EQ(nodeOf(item).sortingLayer(), "Puzzle");
    }
    PassSeconds(0.8);
    for (const PiecePtr& item : items) EXPECT_LT(Distance(PointOf(nodeOf(item)), PointOfCell(item->endPosition)), 1);
}

TEST_F(EffectsTest, TheItemsChosenBeforeTheStageArriveBeforeThoseOfTheStreak) {
    OpenFullBoard("RocketH");
    puzzle().reserveUseItemList = {Bomb};
    puzzle().reserveStreakItemList = {Missile, Rainbow};
    TapCell(Middle);
    WaitUntil([&] { return IsShown("BonusGrandma"); }, "the grandmother", 20);
    // The list chosen before the stage is already used up when she appears, so she brings the
    // streak's items alone.
    EXPECT_THAT(puzzle().reserveUseItemList, testing::IsEmpty());
    std::vector<PieceType> arriving;
    for (const PiecePtr& item : puzzle().bonusItemData.itemPieceList) arriving.push_back(item->pieceType());
    EXPECT_THAT(arriving, testing::UnorderedElementsAre(Missile, Rainbow));

    const auto& lines = log().lines();
    const auto lineOf = [&](std::string_view text) {
        return std::ranges::find_if(lines, [text](const std::string& line) { return line.ends_with(text); });
    };
    ASSERT_NE(lineOf("GenerateStreakItem"), lines.end());
    // The order is read from the log. If the first line were missing, its search would give the
    // end, which is not less than the other position, so the test would fail then too.
    EXPECT_LT(lineOf("GenerateuseItem"), lineOf("GenerateStreakItem"));
}

} // namespace
} // namespace Orlep::Puzzle
