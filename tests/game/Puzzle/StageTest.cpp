/*
 * Covers the life of a stage outside play: writing and reading its file, filling its random cells,
 * refusing what cannot be loaded, and the stricter checks for shipping and test play. Most
 * refusals are tables that pair a stage with part of the expected message. Playable supplies two
 * ordinary rows above the rows under test, so that a case fails for its own fault and not for lack
 * of moves.
 */
#include "engine/Services/MemoryFileSystem.h"
#include "game/Puzzle/Rules/MatchShapes.h"
#include "game/Puzzle/Stage/EditorFiles.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/StageValidator.h"
#include "tests/game/Puzzle/PuzzleTest.h"

namespace Orlep::Puzzle {

namespace {

using StageTest = PuzzleTest;
using testing::HasSubstr;

// One line per fault, and an empty text when there is none, which lets a test compare with "".
std::string Reasons(const StageFaults& faults) {
    std::string reasons;
    for (const StageFault& fault : faults) reasons += fault.ToString() + "\n";
    return reasons;
}

/// A stage whose lower rows are given and whose upper rows offer enough to play with.
StageData Playable(const TextRows& lowerRows, std::vector<StageTarget> targets = {{Piece01, 9}}) {
    // The two rows go on top, so the last of lowerRows stays at y = 0 and the cells named in
    // messages can be read off it. The rows passed in must have four cells to match.
    TextRows rows = {"? ? Bomb ?", "? ? ? ?"};
    rows.insert(rows.end(), lowerRows.begin(), lowerRows.end());
    return StageFromText(rows, std::move(targets));
}

// Mixes many kinds of obstacles and still breaks no rule: the shipping and test play checks below
// expect no fault from it.
StageData VariedStage() {
    return Playable({"?+>Egg,?+v Daruma ?+Curtain:9/2@A ?+Curtain:9/2@A", "# ?+Ice:3 MixChild@m MixChild@m",
                     "Bubble/3 Fossil:2@7 MixParent:5/2@m MixChild@m",
                     "?+Grass:3+TreasureParent@t=TreasurePieceB ?+Grass+TreasureChild@t Generator:2/6 Post"},
                    {{Egg, 20}, {Piece06, 30}, {Curtain, 2}, {TreasureParent, 1}});
}

TEST_F(StageTest, AStageSurvivesEachStyleOfItsFile) {
    StageData stage = VariedStage();
    // The memo adds text outside ASCII and a line break, both of which the file must carry.
    stage.UpdateMemo("駄菓子\n");
    for (const JsonStyle style : {JsonStyle::Indented, JsonStyle::Compact})
        EXPECT_EQ(WriteStage(ReadStage(WriteStage(stage, style))), WriteStage(stage));
}

TEST_F(StageTest, TheReaderTakesNumbersForNamesAndGapsForFreeSlots) {
    // The place in the list decides the layer: Grass claims the Piece layer but stands in the
    // third slot, and so it comes out beneath the piece in the fourth. The numbers 2 and 22 are
    // read as the kinds that the board text shows as 1 and Ice.
    controller.Create(ReadStage(R"({"m_StageTargetList": [], "m_GeneratePieceList": [3], "unknown": 1,
        "m_PieceData": {"m_PieceWidthDataList": [{"m_PieceHeightDataList": [{"m_PieceLayerList":
            [null, {}, {"pieceType": "Grass", "hp": 3, "layer": "Piece"}, {"pieceType": 2}, {"pieceType": 22}, null]}]}]}})"));
    EXPECT_EQ(Board(), TextRows{"Grass:3+1+Ice"});
}

TEST_F(StageTest, OnlyAFreeSlotThatTheFileWritesOutGetsAnId) {
    // The first cell has three sorts of free slot: null, an empty object, and a written Empty.
    // Only the last gets an id.
    controller.Create(ReadStage(R"({"m_StageTargetList": [], "m_GeneratePieceList": ["Piece01"],
        "m_PieceData": {"m_PieceWidthDataList": [{"m_PieceHeightDataList": [
            {"m_PieceLayerList": [null, {"pieceType": "Empty"}, {}, {"pieceType": "Piece01"}, null, null]},
            {"m_PieceLayerList": [null, {"pieceType": "Empty"}, null, {"pieceType": "Empty"}, null, null],
             "m_Blank": true}]}]}})"));
    const PieceHeightData& cell = data.pieceList.Get({0, 0});
    EXPECT_EQ(cell[PieceLayer::Treasure]->id().ToString().size(), 32U);
    EXPECT_TRUE(cell[PieceLayer::Treasure]->isEmpty());
    for (const PieceLayer gap : {PieceLayer::None, PieceLayer::Hide, PieceLayer::Hold})
        EXPECT_TRUE(cell[gap]->id().empty()) << NameOf(gap);
    // In a blank cell even the written Empty slots stay without an id.
    for (const PiecePtr& piece : data.pieceList.Get({0, 1}).pieceLayerList()) EXPECT_TRUE(piece->id().empty());
}

TEST_F(StageTest, RandomCellsAreFilledWithoutAMatch) {
    StageData stage = StageFromText(Filled("?"));
    // Three colours on the largest board leave the fill little choice, and since it is random it
    // is tried ten times.
    stage.UpdateGenerateList({Piece01, Piece02, Piece03});
    for (int trial = 0; trial < 10; ++trial) {
        controller.Create(stage);
        for (const PiecePosition cell : data.pieceList.cells())
            ASSERT_TRUE(At(cell).isStandard() && MatchShapes::At(data, cell).empty());
    }
}

TEST_F(StageTest, ALateCellThatNoColourFitsEndsTheFill) {
    TextRows rows = Filled("?", 5, 6);
    // The open cell lies between 1 1 and 2 2, so either of the two colours makes a run of three.
    // The row of holes cuts it off from the thirty random cells below.
    rows.insert(rows.begin(), {"1 1 ? 2 2", "# # # # #"});
    StageData stage = StageFromText(rows);
    stage.UpdateGenerateList({Piece01, Piece02});
    EXPECT_THAT([&] { controller.Create(stage); }, testing::ThrowsMessage<std::runtime_error>("盤面が生成出来ません"));
}

TEST_F(StageTest, TheGameRefusesAStageThatIsNotLoadable) {
    StageData misplaced = StageFromText({"1 Ice"});
    // Exchanges the two slots of cell (1, 0), which puts Ice in the Piece layer. The text form
    // cannot express this, so it is done by hand.
    std::swap(misplaced.pieceData()[1][0][PieceLayer::Hold], misplaced.pieceData()[1][0][PieceLayer::Piece]);
    const std::pair<StageData, std::string> cases[] = {
        {ReadStage("{}"), "the board is missing"},
        {StageFromText(Filled("?", 10, 3)), "at most 9 columns"},
        {StageFromText(Filled("?", 3, 12)), "1 to 11 rows"},
        {StageFromText({"1", "1 2"}), "differ in height"},
        {misplaced, "cell (1, 0): Ice belongs in the Hold layer"},
        {StageFromText({"MixChild@a"}), "must be a MixParent"},
        {StageFromText({">Wall"}), "Wall cannot spawn"},
        {StageFromText({">Grass"}), "Grass cannot spawn"},
        {StageFromText({"Cardboard"}), "cannot have the sub type Empty"},
        {StageFromText({"LanternParent/5@a"}), "cannot have the sub type Piece05"},
        {StageFromText({"Egg:2000000"}), "out of range"},
    };
    for (const auto& refused : cases)
        EXPECT_THAT([&] { controller.Create(refused.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(refused.second)));
}

TEST_F(StageTest, FitToShipNamesTheCellAndTheRule) {
    // The varied stage comes first to show that the checks do not simply object to obstacles.
    EXPECT_EQ(Reasons(CheckFitToShip(VariedStage())), "");
    const std::pair<StageData, std::string> cases[] = {
        {Playable({}, {}), "the stage has no target"},
        {Playable({"Egg ? ? ?"}, {{Egg, 2}}), "the stage supplies 1"},
        {Playable({}, {{Piece06, 2}}), "the stage supplies 0"},
        {Playable({"Generator/1 ? ? ?"}, {{Generator, 1}}), "Generator cannot be a target"},
        {Playable({"? Egg:5 ? ?"}), "cell (1, 0): Egg has 1 to 4 hit points, not 5"},
        {Playable({"Cardboard/6 ? ? ?"}), "not in the generate list"},
        {Playable({"?+>1 ? ? ?"}), "also holds Random"},
        {Playable({"?+>Kite ? ? ?", "? ? ? ?"}), "Kite spawns only as a target"},
        {Playable({"Stone+Ice ? ? ?"}), "only over movable pieces"},
        {Playable({"Wall ? ? ?"}), "is not free"},
        {Playable({"Daruma ? ? ?", "Post ? ? ?", "? ? ? ?"}), "needs a way down"},
        {Playable({"# # # #", "? Stone . ."}), "cell (0, 0): nothing refills the cell"},
        {Playable({"1 1 1 ?"}), "starts with a match"},
        {StageFromText({"1 2 3"}), "without a move"},
        {Playable({"VaultParent@a VaultChild@a ? ?"}), "covers 2 by 2 cells"},
        {Playable({"Fossil@1 ? Fossil@1 ?"}), "joined by their edges"},
        {Playable({"?+Curtain/1@A ?+Curtain/2@A ? ?"}), "one colour"},
        {Playable({"?+TreasureParent@t=TreasurePieceB ?+Grass+TreasureChild@t ? ?"}), "grass on every cell"},
    };
    for (const auto& [stage, reason] : cases) EXPECT_THAT(Reasons(CheckFitToShip(stage)), HasSubstr(reason));
}

TEST_F(StageTest, TestPlayRefusesColoursThatWouldMatchForEver) {
    // Takes the stage by value, so the caller's own stage keeps its list.
    const auto withList = [](StageData stage, std::vector<PieceType> kinds) {
        stage.UpdateGenerateList(std::move(kinds));
        return stage;
    };
    const std::pair<StageData, std::string> cases[] = {
        {VariedStage(), ""},
        {withList(Playable({}), {Piece02, Piece02}), "only Piece02 can fall, so matches would never end"},
        {Playable({"?+>3 ? ? ?"}), "cell (0, 0): only Piece03 can fall here"},
        {Playable({"?+>3,3 ? ? ?"}), "cell (0, 0): only Piece03 can fall here"},
        {Playable({"?+>3,4 ? ? ?"}), ""},
        {Playable({"?+>3,Egg ? ? ?"}), ""},
        {Playable({"?+>3,? ? ? ?"}), ""},
        // A target stops falling once the board holds as many as are asked for.
        {Playable({"?+>1 ? ? ?"}), ""},
    };
    for (const auto& [stage, reason] : cases) {
        const std::string reasons = Reasons(CheckColoursSettle(stage));
        // Any text contains an empty reason, so a substring check would pass whatever was
        // reported. The stages that should pass are compared exactly.
        if (reason.empty())
            EXPECT_EQ(reasons, "");
        else
            EXPECT_THAT(reasons, HasSubstr(reason));
    }
}

TEST_F(StageTest, TheEditorReadsItsOwnFileOrElseTheUndoHistory) {
    Engine::MemoryFileSystem disk;
    const EditorFiles files{disk, "/data/a/b"};
    const PuzzleStageCreater& creater = game.scope().Get<PuzzleStageCreater>();
    creater.SaveEditor(files, VariedStage(), "42");
    // The name is padded to six digits.
    EXPECT_TRUE(disk.Exists("/data/a/b/Orlep/PuzzleData/Stage/000042.json"));
    // A name that would lead out of the stage folder is refused with an exception.
    EXPECT_THROW(creater.SaveEditor(files, VariedStage(), "../42"), std::invalid_argument);
    StageData undone = VariedStage();
    undone.UpdateTurn(7);
    // The undo history lies two folders above the root given to EditorFiles, and its names are not
    // padded.
    disk.Write("/data/PuzzleEditorUndoHistory/7.json", WriteStage(undone));

    StageData stage;
    // The order matters, as one stage object is reused: 42 comes from the stage folder, 8 exists
    // in neither place and the stage must still show 15 turns, and 7 is found only in the undo
    // history.
    for (const auto& [name, moves] : {std::pair("42", 15), {"8", 15}, {"7", 7}}) {
        creater.LoadEditor(files, stage, name);
        EXPECT_EQ(stage.turnCount(), moves);
    }
}

} // namespace

} // namespace Orlep::Puzzle
