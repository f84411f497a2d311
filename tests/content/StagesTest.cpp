/*
 * Checks the shipped stages in two ways: by reading their data against the summary and tutorial
 * tables, and by playing the tutorial scripts on a headless puzzle. Obstacles from boards, spawn
 * lists and lessons are all reduced to the same kind by KindOf, so that they can be compared as
 * map keys. The scripts are run by Follow, which needs a game whose stage has been started. Seeds
 * are varied there to show that the outcome does not hang on chance.
 */
#include "game/Data/ConstantParams.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Rules/HeadlessPuzzle.h"
#include "game/Puzzle/Stage/BoardPieces.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/PuzzleRepository.h"
#include "game/Puzzle/Stage/StageValidator.h"
#include "game/Screens/Puzzle/PuzzleTutorialStep.h"
#include "tests/content/ContentTest.h"
#include "tests/support/TextBoard.h"

namespace Orlep::Puzzle {
namespace {

constexpr int LastStage = ConstantParams::s_LAST_NORMAL_STAGE;

/// A kind of obstacle. Only generators are told apart by colour.
using ObstacleKind = std::pair<PieceType, PieceType>;

ObstacleKind KindOf(PieceType type, PieceType colour = PieceType::Empty) {
    // A generator of Piece01 stays apart from one of Piece02, while any other type gets Empty for
    // its colour, so Cardboard in two colours is one kind.
    return {type, type == PieceType::Generator ? colour : PieceType::Empty};
}

/// What the tutorial shows; none for one about something else than an obstacle.
std::optional<ObstacleKind> ObstacleOf(TutorialType lesson) {
    // These are the lessons that the search by name below would miss or that need a colour.
    switch (lesson) {
    case TutorialType::Cardboard: return KindOf(PieceType::CardboardAll);
    case TutorialType::Cardboard_Color: return KindOf(PieceType::Cardboard);
    case TutorialType::Leaf: return KindOf(PieceType::Grass);
    case TutorialType::Senbei: return KindOf(PieceType::RiceCracker);
    case TutorialType::MixB: return KindOf(PieceType::MixAllParent);
    case TutorialType::Stamp: return KindOf(PieceType::TreasureParent);
    case TutorialType::Board: return KindOf(PieceType::Wall);
    case TutorialType::Can: return KindOf(PieceType::FoodCan);
    case TutorialType::Bulb: return KindOf(PieceType::LanternParent);
    case TutorialType::Generator_R: return KindOf(PieceType::Generator, PieceType::Piece01);
    case TutorialType::Generator_B: return KindOf(PieceType::Generator, PieceType::Piece02);
    case TutorialType::Generator_Y: return KindOf(PieceType::Generator, PieceType::Piece03);
    default: break;
    }
    std::optional<PieceType> type = MemberNamed<PieceType>(NameOf(lesson));
    // Some pieces are listed only by their parent, so the name is tried again with that ending. A
    // lesson that matches no piece, or matches an item, gives none.
    if (!type) type = MemberNamed<PieceType>(NameOf(lesson) + "Parent");
    return type && !IsItem(*type) ? std::optional(KindOf(*type)) : std::nullopt;
}

/// On the board or in a spawn list. Coins need no tutorial row.
std::set<ObstacleKind> ObstaclesOf(const StageData& stage) {
    std::set<ObstacleKind> kinds;
    const auto add = [&](PieceType type, PieceType colour) {
        const PieceFamily family = PieceFactory::GetClassType(type).family;
        // The comparison relies on the order of the PieceFamily enumerators: everything from
        // Gimmick on counts. Children are skipped, as they are parts of an obstacle that is
        // counted by its parent.
        if (family >= PieceFamily::Gimmick && family != PieceFamily::Child && type != PieceType::BonusCoin)
            kinds.insert(KindOf(type, colour));
    };
    for (const PlacedPiece& placed : PiecesOn(stage.pieceData()))
        add(placed.piece->pieceType(), placed.piece->subType());
    // Spawn lists hold types without colours. A generator in one would become a kind with the
    // colour Empty, which no lesson has, and the tutorial test would fail.
    for (const PiecePosition cell : stage.pieceData().cells())
        for (const PieceType type : stage.pieceData().Get(cell).generateData().pieceList) add(type, PieceType::Empty);
    return kinds;
}

struct ShippedStages : ContentTest {
    // Takes the stage id, which the summary rows keep apart from the stage number, and reads the
    // file again on each call.
    StageData Stage(int id) const { return ReadStage(assets.Read(StageAddress(id))); }

    [[nodiscard]] static testing::ScopedTrace AtStage(int id) {
        return {__FILE__, __LINE__, Engine::Format("assets/stages, stage {0}", id)};
    }

    void ExpectFitToShip(int id, DifficultyLevel level) const {
        const auto trace = AtStage(id);
        const StageData stage = Stage(id);
        for (const StageFault& fault : CheckFitToShip(stage)) ADD_FAILURE() << fault.ToString();
        // The level is kept both in the stage and in its table row, and the two have to agree.
        EXPECT_EQ(stage.difficultyLevel(), level) << "the table is out of date: run `orlep-stages tables`";
        EXPECT_THAT(stage.turnCount(), testing::AllOf(testing::Ge(15), testing::Le(45)));
    }

    /// Makes the script's actions, as the page would allow them.
    static void Follow(const PuzzleTutorialStepList& script, HeadlessPuzzle& game) {
        game.data().reserveGeneratePieceList = script.reserveGeneratePieceList;
        // An item picked in one step is used on the cell of the next step with control, so the
        // choice has to outlive the loop's turn.
        PieceType chosen = PieceType::Empty;
        for (const PuzzleTutorialStep& step : script.step) {
            if (!step.control) continue;
            // Read for each step with control, even one that only picks an item, so each of them
            // needs at least one position; at() throws on an empty list.
            const PiecePosition cell = step.basePositionList.at(0);
            if (chosen != PieceType::Empty) {
                EXPECT_TRUE(game.data().pieceList.Get(cell).HoldsFreeStandardPiece());
                // The exchange hands over the item and clears the choice at once, so the step
                // after this one is a move or a new pick again. A refusal leaves only Follow, and
                // the caller still runs its own checks.
                ASSERT_TRUE(game.runner().UseSupportItem(std::exchange(chosen, PieceType::Empty), cell));
            } else if (IsSupportItem(step.useSupportItem)) {
                chosen = step.useSupportItem;
            } else {
                ASSERT_TRUE(game.runner().Play({cell, step.moveVector})) << "at " << cell.ToString();
            }
        }
    }

    const MasterTable<StageSummaryMasterData> stages = Load<StageSummaryMasterData>();
    const MasterTable<BonusStageSummaryMasterData> bonusStages = Load<BonusStageSummaryMasterData>();
    const MasterTable<TutorialMasterData> tutorials = Load<TutorialMasterData>();
};

TEST_F(ShippedStages, EveryNumberHasARowAndAStageThatIsFitToShip) {
    int stageNum = 0;
    for (const StageSummaryMasterData& row : stages) {
        // Numbers have to run 1, 2, 3 without a gap. The first wrong one ends the test, since
        // every later row would be off as well.
        ASSERT_EQ(row.stageNum, ++stageNum) << "in assets/master/StageSummary.json";
        ExpectFitToShip(row.stageId, row.level);
    }
    EXPECT_EQ(stageNum, LastStage);
}

TEST_F(ShippedStages, BonusStagesComeInOrderAndAfterTheStageOfTheirNumber) {
    // Stands in as the row before the first one.
    BonusStageSummaryMasterData previous;
    for (const BonusStageSummaryMasterData& row : bonusStages) {
        const auto trace = At("BonusStageSummary", row.bonusNum);
        EXPECT_EQ(row.bonusNum, previous.bonusNum + 1);
        // A bonus stage looks its tutorial up by its bonus number.
        EXPECT_GT(row.stageNum, std::max(previous.stageNum, row.bonusNum));
        EXPECT_LE(row.stageNum, LastStage);
        EXPECT_EQ(row.level, DifficultyLevel::Bonus);
        ExpectFitToShip(row.stageId, row.level);
        // Kept for the next turn, where both numbers have to be higher: after a row at stage 20,
        // the next cannot be at stage 20 again.
        previous = row;
    }
    EXPECT_EQ(previous.bonusNum, 50);
}

TEST_F(ShippedStages, AnObstacleFirstAppearsAtItsTutorialAndKeepsComingBack) {
    constexpr int LongestAbsence = 150;
    std::map<ObstacleKind, int> lessons;
    // If two lessons teach the same kind, the later row wins.
    for (const TutorialMasterData& row : tutorials)
        if (const auto kind = ObstacleOf(row.type)) lessons[*kind] = row.stageNum;

    std::map<ObstacleKind, int> first;
    std::map<ObstacleKind, int> latest;
    for (const StageSummaryMasterData& row : stages) {
        for (const ObstacleKind& kind : ObstaclesOf(Stage(row.stageId))) {
            // The first sighting stays, while the line below moves on with each stage.
            first.try_emplace(kind, row.stageNum);
            latest[kind] = row.stageNum;
        }
        // Tests for exactly the limit, so that a long absence is reported once. A kind last seen
        // in stage 200 fails at stage 350 (350 - 200 = 150) and is silent at 351. This counts on
        // stage numbers that rise by one.
        for (const auto& [kind, seen] : latest)
            EXPECT_NE(row.stageNum - seen, LongestAbsence) << NameOf(kind.first) << " stays away after stage " << seen;
    }
    // Equal maps mean that no obstacle lacks a lesson, no lesson lacks its obstacle, and each pair
    // shares its stage number.
    EXPECT_EQ(first, lessons);

    // Bonus stages may use only what was taught in an earlier stage. A kind without a lesson makes
    // at() throw.
    for (const BonusStageSummaryMasterData& row : bonusStages)
        for (const ObstacleKind& kind : ObstaclesOf(Stage(row.stageId)))
            EXPECT_LT(lessons.at(kind), row.stageNum) << NameOf(kind.first) << " in bonus stage " << row.bonusNum;
}

TEST_F(ShippedStages, NoTwoHaveTheSameBoard) {
    std::map<TextRows, int> boards;
    for (const StageSummaryMasterData& row : stages) {
        // The stage that had the board first stays in the map, so the failure can name both.
        const auto [known, isNew] = boards.try_emplace(BoardToText(Stage(row.stageId).pieceData()), row.stageId);
        EXPECT_TRUE(isNew) << "stage " << row.stageId << " repeats stage " << known->second;
    }
}

TEST_F(ShippedStages, TheFirstDragMakesTheTutorialsItemAndNothingCascades) {
    struct Case {
        int stage;
        TutorialType lesson;
        PieceType item;
        PiecePosition restsAt;
    };
    const PuzzleTutorialStepAsset lessonScripts(assets);
    for (const Case& test : {Case{2, TutorialType::Rocket, PieceType::RocketV, {3, 3}},
                             Case{3, TutorialType::Bomb, PieceType::Bomb, {3, 1}},
                             Case{4, TutorialType::Missile, PieceType::Missile, {3, 2}},
                             Case{5, TutorialType::Rainbow, PieceType::Rainbow, {3, 3}}}) {
        const auto trace = AtStage(test.stage);
        // A copy, so that the cut below leaves the asset whole for the other cases. Each lesson
        // listed above needs a script, as the search result is used directly.
        auto script = *std::ranges::find(lessonScripts.dataList(), test.lesson, &PuzzleTutorialStepList::tutorialType);
        // Only the first step is followed, so the board is looked at right after the first drag.
        script.step.resize(1);
        std::set<TextRows> outcomes;
        // Three seeds have to end in the same board. If a random piece fell in, the set would hold
        // more than one outcome.
        for (const std::uint64_t seed : {1, 2, 3}) {
            HeadlessPuzzle game(seed);
            game.runner().Start(Stage(test.stage));
            Follow(script, game);
            EXPECT_EQ(game.data().pieceList.PieceAt(test.restsAt).pieceType(), test.item);
            outcomes.insert(BoardToText(game.data().pieceList));
        }
        EXPECT_EQ(outcomes.size(), 1U) << "the refill is left to chance";
    }
}

TEST_F(ShippedStages, EveryScriptCanBeFollowedAndLeavesItsStageUnfinished) {
    constexpr std::uint64_t Seeds = 20;
    const PuzzleTutorialStepAsset lessonScripts(assets);
    ASSERT_EQ(lessonScripts.dataList().size(), 9U);
    for (const PuzzleTutorialStepList& script : lessonScripts.dataList()) {
        const int stageNum = tutorials.Find(&TutorialMasterData::type, script.tutorialType)->stageNum;
        const auto trace = AtStage(stageNum);
        // The stage number is used as the stage id here, so the two have to be equal for every
        // stage with a script.
        const StageData stage = Stage(stageNum);
        for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
            HeadlessPuzzle game(seed);
            game.runner().Start(stage);
            Follow(script, game);
            // Neither won nor lost: the player has to have something left to do when the lesson
            // ends.
            EXPECT_EQ(game.runner().state(), StageState::Playing) << "with seed " << seed;
        }
    }
}

} // namespace
} // namespace Orlep::Puzzle
