/*
 * Drives the parts of the puzzle's HUD on a small opened stage: the targets, the bonus coins, the
 * grandmother and the support items. Most checks call the view directly and read back the shown
 * text or animation, while the support items are chosen by real taps on their buttons.
 */
#include "engine/Scene/World.h"
#include "game/Player/IItemStockController.h"
#include "game/Screens/Puzzle/Hud/PuzzleUIView.h"
#include "game/Services/FontManager.h"
#include "tests/support/BoardTest.h"

namespace Orlep::Puzzle {
namespace {

using enum PieceType;

class HudTest : public BoardTest {
protected:
    static StageData SmallStage() { return StageFromText({"? ? ? ?", "? ? ? ?", "? Bomb ? ?", "? ? ? ?"}); }

    // Looked up on each call, because the tests open stages repeatedly and need the view of the
    // current one.
    PuzzleUIView& hud() { return *NodeNamed("PuzzleUIView").Get<PuzzleUIView>(); }
    std::string grandmaAnimation() { return hud().grandmaView().Bind<Character>().animationName(); }
};

TEST_F(HudTest, ShowsTheFirstFourTargetsAndCountsThemDownToZero) {
    OpenStage(SmallStage());
    PuzzleUITargetView& window = hud().targetView();
    // The empty entry takes one of the first four places but shows nothing, so Egg, the fifth, is
    // left out and three targets remain. The third stands halfway between the first two.
    hud().CreateTarget(std::vector<StageTarget>{{Piece01, 5}, {Empty, 0}, {Grass, 1}, {Ice, 3}, {Egg, 2}});
    EXPECT_FALSE(window.GetTargetPosition(Egg));
    const Vec2 left = window.GetTargetPosition(Piece01).value();
    const Vec2 right = window.GetTargetPosition(Grass).value();
    EXPECT_NEAR(window.GetTargetPosition(Ice).value().x, (left.x + right.x) / 2, 0.001f);

    EXPECT_FALSE(IsShown("ClearMark"));
    window.SubTargetCount(Grass);
    // Grass started at 1, so this second subtraction must leave it at 0.
    window.SubTargetCount(Grass);
    EXPECT_EQ(window.GetTargetCount(Grass), 0);
    EXPECT_TRUE(IsShown("ClearMark"));
}

TEST_F(HudTest, ABonusStageCountsCoinsAndOffersNoOldTarget) {
    OpenStage(SmallStage());
    puzzle().difficultyLevel = DifficultyLevel::Bonus;
    puzzle().coinCount = 7;
    hud().Set(puzzle());
    EXPECT_EQ(TextOf("StageTitle"), "Bonus");
    EXPECT_FALSE(hud().targetView().GetTargetPosition(Piece01));

    hud().AddBonusCoin(3);
    EXPECT_EQ(TextOf("CoinCount"), "10");
    // The last value fixes the display at 12: the later addition and the 99 are both ignored until
    // Set starts afresh from the puzzle's own 7.
    hud().SetBonusCoinLast(12);
    hud().AddBonusCoin(1);
    hud().SetBonusCoin(99);
    EXPECT_EQ(TextOf("CoinCount"), "12");
    hud().Set(puzzle());
    EXPECT_EQ(TextOf("CoinCount"), "7");
}

TEST_F(HudTest, OnlyAReactionEndsTheGrandmothersAnxiety) {
    OpenStage(SmallStage());
    PassSeconds(5.5);
    EXPECT_EQ(grandmaAnimation(), "Puzzle_Inemuri");

    PuzzleGrandmaView& grandma = hud().grandmaView();
    grandma.PlayWakeUp();
    EXPECT_EQ(grandmaAnimation(), "Puzzle_Idle");
    grandma.PlayLessTurn();
    grandma.PlayIdleManyTurn();
    // Longer than the 5.5 seconds that put her to sleep above, so neither the idle call nor the
    // wait has ended the anxiety.
    PassSeconds(6);
    EXPECT_EQ(grandmaAnimation(), "Puzzle_Aseri_loop");
    grandma.PlayGetTarget();
    EXPECT_EQ(grandmaAnimation(), "Puzzle_Odoroku");
}

TEST_F(HudTest, ASelectionEndsWithACancelOrWithTheStage) {
    EnterStore({});
    Get<IItemStockController>().SetActiveItem(1);
    OpenStage(SmallStage());
    Tap("UseBowButton");
    EXPECT_EQ(TextOf("ItemName"), "Bow");
    // Choosing another item replaces the selection without a cancel in between.
    Tap("UseHammerButton");
    EXPECT_TRUE(IsShown("CancelHammerButton"));
    EXPECT_FALSE(IsShown("CancelBowButton"));
    Tap("CancelItemButton");
    EXPECT_FALSE(IsShown("SelectionMask"));

    Tap("UseHammerButton");
    OpenStage(SmallStage());
    EXPECT_FALSE(IsShown("SelectionMask"));
    Tap("UseHammerButton");
    TapCell({3, 3});
    // The strike has used up the only hammer, so its button now offers to buy one.
    Wait("BuyHammerButton", 5);
}

TEST_F(HudTest, TextsFitInEveryLanguage) {
    for (const char* language : {"en", "ja", "ko", "zh-CN", "zh-TW"}) {
        SCOPED_TRACE(language);
        OpenStage(SmallStage());
        const Engine::Task<> change = Get<FontManager>().ChangeLanguage(language);
        // The change runs as a task and must be done before texts are set and measured.
        WaitUntil([&] { return change.isDone(); });
        hud().SetStageTitle(true);
        hud().SetStageNum(1005);
        for (const PieceType item : SupportItemTypes) {
            hud().supportItemView().Select(item);
            PassSeconds(0.5);
            Audit();
        }
        LeavePuzzle();
    }
}

} // namespace
} // namespace Orlep::Puzzle
