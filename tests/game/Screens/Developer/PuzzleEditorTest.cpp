/*
 * Plays the puzzle editor through its own buttons, fields and keys, then compares the stage held
 * by the editor's repository, its JSON text and the sprites drawn on the board. The fixture opens
 * the editor's scene, and its helpers join each tap to the waits that it needs. Some tests write
 * to the live stage or to its folder directly, to reach a state that taps would reach slowly or
 * not at all. Stages and undo steps are files, so a test can restart the game and look for them
 * again.
 */
#include "engine/Scene/World.h"
#include "engine/Services/IFileSystem.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "framework/Common/IMenuStateChanger.h"
#include "framework/Common/IModalStateChanger.h"
#include "game/Puzzle/Pieces/GroupedPiece.h"
#include "game/Puzzle/Stage/EditorFiles.h"
#include "game/Puzzle/Stage/IPuzzleRepository.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/StageValidator.h"
#include "game/Screens/Common/IPuzzleTutorialRepository.h"
#include "game/Screens/Developer/Editor/Palette/PaletteEntry.h"
#include "game/Screens/Developer/Editor/Panels/JsonUndoRedoManager.h"
#include "game/Screens/Developer/Editor/PuzzleEditorRepository.h"
#include "tests/support/BoardTest.h"
#include "tests/support/TextBoard.h"

#include <gmock/gmock.h>

namespace Orlep::Puzzle {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class PuzzleEditorTest : public BoardTest {
protected:
    void SetUp() override {
        options().scene = "PuzzleEditor";
        WaitFor(MenuIndex::PuzzleEditor);
    }

    // Returns the editor's own stage and no copy, so what a test writes through it is what the
    // editor draws, plays and saves next.
    StageData& stage() { return Get<Editor::IPuzzleEditorRepository>().Get(); }
    // The column comes first, as in the names of the nodes: cell(3, 4) is what Cell_3_4 shows.
    PieceHeightData& cell(int x, int y) { return stage().pieceData()[x][y]; }
    IFileSystem& files() { return Get<IFileSystem>(); }
    std::string PathOf(const std::string& name) { return Get<EditorFiles>().StageFolder() + "/" + name; }
    // One file stands for one state, the opening one included, so after n edits the list holds n +
    // 1 names until the limit is reached.
    std::vector<std::string> History() { return files().List(Get<EditorFiles>().UndoFolder(), ".json"); }
    Image& ImageOf(std::string_view name) { return *NodeNamed(name).Get<Image>(); }

    void RightTap(std::string_view name) { RightClick(PointOf(NodeNamed(name))); }

    /// Waits until the button takes clicks again.
    void Click(std::string_view button) {
        Tap(button);
        PassSeconds(0.15);
    }

    void Enter(std::string_view field, const std::string& text) {
        Tap(field);
        // Selects the old text so that the new one replaces it: 7 typed over 15 has to give 7 and
        // not a mixture of both.
        Do("hold Control\nhold A\nlet A\nlet Control");
        Type(text);
    }

    void Put(const std::string& name, const std::string& json) {
        // A test may put a file there before the editor has saved anything, so the folder is made
        // first.
        files().CreateFolder(Get<EditorFiles>().StageFolder());
        files().Write(PathOf(name), json);
    }

    // Goes through the field and the button, so a stage that fails to load shows up as a dialog
    // and not as an exception. The caller then has to take the message before going on.
    void Load(const std::string& number) {
        Enter("StageField", number);
        Click("LoadButton");
    }

    // Returns once the board has settled, so the caller can move a piece at once. A stage that the
    // editor refuses opens a dialog instead, so this suits stages that can be played.
    void StartTest() {
        Tap("TestButton");
        WaitForPage(MenuIndex::Puzzle);
        WaitForTurnEnd();
    }

    // Reads the text while the dialog is still up, then closes it and waits for the editor, so
    // that the next tap lands on the editor's own buttons.
    std::string TakeMessage() {
        WaitFor(ModalIndex::Confirm);
        std::string message = TextOf("ConfirmModalView/Info");
        Tap("YesButton");
        WaitFor(MenuIndex::PuzzleEditor);
        return message;
    }

    /// What is drawn, apart from the tint under the pointer.
    std::string Picture() {
        // The names are joined in the order in which the board's images are found, so a changed
        // sprite, a missing one and two that swapped places each give another string.
        std::string picture;
        for (const Image* image : NodeNamed("Board").GetAll<Image>())
            if (image->activeAndEnabled() && image->color().a > 0) picture += std::string(image->spriteName()) + ",";
        return picture;
    }
};

TEST_F(PuzzleEditorTest, StartsWithARandomBoardAndPlacesBlocksWhereTheyFit) {
    // The opening board is 9 columns by 11 rows, and each of its 99 cells is Random.
    EXPECT_EQ(stage().pieceData().CountOf(PieceType::Random), 9 * 11);
    EXPECT_EQ(TextOf("TurnField/Value"), "15");
    EXPECT_EQ(stage().stageTargetList()[0], (StageTarget{PieceType::Piece01, 15}));
    Audit();

    Do("tap Entry_VaultParent\ntap Cell_3_4");
    // The block covers 2 by 2 cells: the parent at (3, 4) and three children, with (4, 5) at the
    // far corner. They are tied together by the parent's id, which each child carries.
    const std::string id = cell(3, 4).piece().As<GroupedPiece>()->parentId();
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(stage().pieceData().CountOf(PieceType::VaultChild), 3);
    EXPECT_EQ(cell(4, 5).piece().As<GroupedPiece>()->parentId(), id);
    // One picture, drawn at the parent's cell, spans the two columns and two rows of the block.
    EXPECT_EQ(NodeNamed("PieceLayer/Picture_3_4").size(), (Vec2{160, 160}));

    // Column 8 is the last of 9, so the block would need a column that is not there. The part that
    // does lie on the board turns red, and the tapped cell stays Random.
    Tap("Cell_8_5");
    EXPECT_EQ(ImageOf("Cell_8_6").color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(cell(8, 5).piece().pieceType(), PieceType::Random);

    // A piece on any cell of a block takes the whole block away, and leaves the other layers alone.
    Do("tap Entry_Grass\ntap Cell_4_5\ntap Entry_Bomb\ntap Cell_4_5");
    // The bomb takes one of the block's four cells, which leaves 4 - 1 = 3 empty.
    EXPECT_EQ(stage().pieceData().CountOf(PieceType::Empty), 3);
    EXPECT_EQ(cell(4, 5).TypeOf(PieceLayer::Hide), PieceType::Grass);
    EXPECT_EQ(ImageOf("PieceLayer/Picture_3_4").sprite(), nullptr);
}

TEST_F(PuzzleEditorTest, ClicksOnATileStepItsHpOrItsGroup) {
    // This first tap chooses the tile with 1 hit point. Each tap in the loop then finds it chosen
    // already and steps the value to 2, to 3 and round to 1 again.
    Tap("Entry_Ice");
    for (const int hp : {2, 3, 1}) {
        Do("tap Entry_Ice\ntap Cell_0_0");
        EXPECT_EQ(cell(0, 0)[PieceLayer::Hold]->hp(), hp);
        EXPECT_EQ(ImageOf("HoldLayer/Picture_0_0").spriteName(), "Ice_" + std::to_string(hp));
    }
    // The right click steps the other way, so the group goes round to the highest number.
    RightTap("Entry_Fossil_2");
    EXPECT_EQ(TextOf("Entry_Fossil_2/IdText"), "30");

    // The first tap chooses the tile, the second steps the number to 2, and the one with Shift
    // held steps the letter from A to B. The two values are kept apart, and the placed curtain
    // shows both.
    Do("tap Entry_Curtain_Piece02\ntap Entry_Curtain_Piece02\nhold Shift\ntap Entry_Curtain_Piece02\nlet Shift");
    Tap("Cell_1_1");
    EXPECT_EQ(TextOf("BarrierLayer/Picture_1_1/IdText"), "2");
    EXPECT_EQ(TextOf("BarrierLayer/Picture_1_1/CurtainIdText"), "B");
}

TEST_F(PuzzleEditorTest, EveryTilePlacesALoadablePieceWithAPicture) {
    for (const Editor::PaletteEntry& entry : Editor::PaletteEntry::All()) {
        SCOPED_TRACE(entry.name);
        stage().ChangeSize({5, 5});
        Tap("Entry_" + entry.name);
        // The right click takes the hp round to its highest.
        RightTap("Entry_" + entry.name);
        Tap("Cell_0_0");
        // Looks on the layer that the entry names, since a tile for grass or ice must leave the
        // piece layer to others.
        EXPECT_EQ(cell(0, 0).TypeOf(entry.data.pieceLayer), entry.data.pieceType);
        EXPECT_TRUE(CheckLoadable(stage()).empty());
        EXPECT_NE(ImageOf(NameOf(entry.data.pieceLayer) + "Layer/Picture_0_0").sprite(), nullptr);
    }
}

TEST_F(PuzzleEditorTest, TheLayerPanelAndTheSpawnListShowWhatIsAsked) {
    // Gives one digit for each layer in the order listed: 110111 means that the third, PieceLayer,
    // is hidden, and 000100 that HoldLayer alone is shown.
    const auto shown = [this] {
        std::string layers;
        for (const char* layer :
             {"TreasureLayer", "HideLayer", "PieceLayer", "HoldLayer", "BarrierLayer", "SpawnLayer"})
            layers += NodeNamed("Board").Require(layer).activeSelf() ? "1" : "0";
        return layers;
    };
    Tap("ShowPiece");
    EXPECT_EQ(shown(), "110111");
    Click("HideAllButton");
    Tap("ShowHold");
    EXPECT_EQ(shown(), "000100");
    Click("ShowAllButton");
    EXPECT_EQ(shown(), "111111");

    // The list needs a piece chosen first, as the tint does.
    Do("tap Entry_Piece01\ntap Spawn_Daruma\ntap Cell_2_10\ntap Spawn_Kite\ntap Cell_2_10");
    // Moves the pointer onto the cell and counts the icons in the list that appears. A hidden list
    // counts as 0, so icons left in it from an earlier cell do not matter.
    const auto listed = [this](std::string_view cell) {
        Move(PointOf(NodeNamed(cell)));
        return IsShown("SpawnInfo") ? NodeNamed("SpawnInfo/Icons").children().size() : 0;
    };
    EXPECT_EQ(listed("Cell_3_10"), 0U);
    EXPECT_EQ(listed("Cell_2_10"), 2U);
    Tap("SpawnInfo");
    EXPECT_FALSE(IsShown("SpawnInfo"));
    // The undo takes back the kite, the later of the two pieces added to the cell, and the daruma
    // stays.
    Click("UndoButton");
    EXPECT_EQ(listed("Cell_3_10"), 0U);
    EXPECT_EQ(listed("Cell_2_10"), 1U);
}

TEST_F(PuzzleEditorTest, UndoAndRedoRestoreEveryKindOfEdit) {
    // Each entry must make exactly one undo step, although some take several taps: typing a width,
    // say, is no step until the size button applies it. The first entry narrows the board to 4
    // columns, so the later ones keep to columns 0 to 3. New entries have to fit that board too.
    const std::function<void()> edits[] = {
        [&] { Enter("WidthField", "4"), Tap("SizeButton"); },
        [&] { Do("tap Entry_FenceParent\ntap Cell_0_0"); },
        [&] { RightTap("Cell_1_1"); },
        [&] { Tap("FloorToggle"), RightTap("Cell_3_3"); },
        [&] { Do("tap FallThroughToggle\ntap Cell_3_4"); },
        [&] { Do("tap Spawn_Daruma\ntap Cell_2_10"); },
        [&] { Do("tap Spawn_Random\ntap Cell_2_10"); },
        [&] { Hold(Key::Shift), RightTap("Cell_2_10"), Let(Key::Shift); },
        [&] { Tap("RandomButton"); },
        [&] { Enter("TurnField", "7"); },
        [&] { Do("tap DifficultySelect\ntap Option3"); },
        [&] { Tap("Fall_Piece03"); },
        [&] { Tap("Target0/EnableToggle"); },
        [&] { Enter("MemoField", "a"); },
    };
    // Joins the JSON to the picture, so an undo that restores the stage but leaves the board
    // undrawn fails as well.
    const auto now = [this] { return WriteStage(stage()) + Picture(); };
    std::vector<std::string> states{now()};
    for (const auto& edit : edits) {
        edit();
        states.push_back(now());
        ASSERT_EQ(History().size(), states.size());
    }

    // Compares before it counts down: with 15 states, step starts at 14 and the body sees 13 down
    // to 0, which is the state after each undo.
    for (std::size_t step = states.size() - 1; step-- > 0;) {
        Click("UndoButton");
        // A failure prints the step's number and not two whole stages.
        ASSERT_TRUE(now() == states[step]) << "undo to " << step;
    }
    EXPECT_EQ(TextOf("TurnField/Value"), "15");
    for (std::size_t step = 1; step < states.size(); ++step) {
        Click("RedoButton");
        ASSERT_TRUE(now() == states[step]) << "redo to " << step;
    }

    Do("hold Control\nhold Z\nlet Z");
    EXPECT_EQ(stage().memo(), "a");
    // Control and Z alone left the memo as it was. With Shift held too, the same keys take the
    // last edit back.
    Do("hold Shift\nhold Z\nlet Z\nlet Shift\nlet Control");
    EXPECT_EQ(stage().memo(), "");
    // The same text typed again after the undo has to count as a new edit, so the field may not
    // compare it with what was typed before.
    Enter("MemoField", "a");
    EXPECT_EQ(stage().memo(), "a");
}

TEST_F(PuzzleEditorTest, TheHistoryKeepsItsOrderAndItsLimitAcrossARestart) {
    stage().ChangeSize({1, 1});
    // The steps that follow carry earlier times than the one made when the editor opened, so an
    // order taken from the clock alone would put them before it.
    JumpClock(-std::chrono::hours(1));
    // The limit is 100, so the loop records 105 steps, and the oldest have to go.
    for (int turns = 1; turns <= Editor::JsonUndoRedoManager::s_MaxHistory + 5; ++turns) {
        stage().UpdateTurn(turns);
        // The stage was changed directly and not through a button, so the step has to be recorded
        // by hand.
        Get<Editor::IPuzzleEditorRepository>().UndoUpdate();
    }
    Restart();
    WaitFor(MenuIndex::PuzzleEditor);
    EXPECT_EQ(History().size(), 100U);
    // The first undo lands on 105 and not on 104: the old steps lie beneath the stage that the
    // editor opens with after the restart.
    Click("UndoButton");
    EXPECT_EQ(stage().turnCount(), 105);
    Click("UndoButton");
    EXPECT_EQ(stage().turnCount(), 104);
}

TEST_F(PuzzleEditorTest, AStageLaidOutByTapsSurvivesARestartAndPlaysInTheGame) {
    Enter("WidthField", "7");
    Enter("HeightField", "8");
    Do("tap SizeButton\ntap FloorToggle");
    RightTap("Cell_3_3");
    // The commands run from top to bottom, and each toggle or tile stays chosen for the cell
    // tapped after it. With 7 columns and 8 rows, Cell_6_0 and Cell_0_7 lie at the board's edges.
    Do(R"(tap FallThroughToggle
          tap Cell_3_4
          tap Spawn_Random
          tap Cell_0_7
          tap Entry_FenceParent
          tap Cell_0_0
          tap Entry_Curtain_Piece02
          tap Cell_6_0
          tap Target1/EnableToggle
          tap Target1/KindSelect
          tap Option2
          tap Fall_Piece05
          tap Fall_Piece06
          tap DifficultySelect
          tap Option3)");
    Enter("Target1/CountField", "6");
    Enter("TurnField", "20");
    Enter("MemoField", "穴のある面");
    Enter("StageField", "41");
    // Steps the number from 41 to 42, which names the file 000042.json.
    Do("tap NextStageButton\ntap SaveButton");

    const std::string saved = files().Read(PathOf("000042.json"));
    const StageData written = ReadStage(saved);
    EXPECT_EQ(written.pieceData().size(), (PiecePosition{7, 8}));
    EXPECT_TRUE(written.pieceData()[3][3].blank());
    EXPECT_TRUE(written.pieceData()[3][4].throughBlank());
    EXPECT_THAT(written.pieceData()[0][7].generateData().pieceList, ElementsAre(PieceType::Random));
    EXPECT_EQ(written.stageTargetList()[1], (StageTarget{PieceType::Piece02, 6}));
    // Six colours fall at the start, and the taps on Piece05 and Piece06 switch two of them off.
    EXPECT_EQ(written.generatePieceList().size(), 4U);
    EXPECT_EQ(written.turnCount(), 20);
    EXPECT_EQ(written.difficultyLevel(), DifficultyLevel::Hard);
    EXPECT_EQ(written.memo(), "穴のある面");

    Restart();
    Load("42");
    StartTest();
    EXPECT_FALSE(IsShown("Palette"));
    PlayHint(puzzle().hintDataList().front());
    Back();
    // Without the old file, the text read next must come from this save. It equals the first one
    // only if the move made in the test play left the edited stage alone.
    files().Delete(PathOf("000042.json"));
    Tap("SaveButton");
    EXPECT_TRUE(files().Read(PathOf("000042.json")) == saved);

    // Lays the saved text where the game looks for its own stage 42, so the stage is now read and
    // played as a player would meet it.
    Overlay("PuzzleStage/000042.json", saved);
    EnterStore({.stageNum = 42});
    LeavePuzzle();
    Open(ModalIndex::PuzzleStart);
    Tap("PlayButton");
    WaitForPage(MenuIndex::Puzzle);
    EXPECT_EQ(puzzle().pieceList.size(), (PiecePosition{7, 8}));
    // Waits before the first move and after each one, since the hints belong to a board at rest.
    // The loop ends when the stage is cleared or no moves are left.
    for (WaitForTurnEnd(); CanMove(); WaitForTurnEnd()) PlayHint(puzzle().hintDataList().front());
    EXPECT_TRUE(puzzle().clear() || puzzle().turnCount == 0);
}

TEST_F(PuzzleEditorTest, ACompactStageWithOneTargetLoadsAndGainsSlotsOnlyWhenEdited) {
    StageData compact = StageFromText({"1 2 1", "3 1 4"});
    compact.UpdateTargetList({{PieceType::Piece01, 3}});
    Put("000007.json", WriteStage(compact, JsonStyle::Compact));
    Load("7");
    // Rows of text run from the top down, so "3 1 4" is row 0 and its third piece, a 4, stands at
    // column 2.
    EXPECT_EQ(ImageOf("PieceLayer/Picture_2_0").spriteName(), "Piece04");
    EXPECT_EQ(stage().stageTargetList().size(), 1U);
    // Switching on the third slot of a list with one entry has to fill the gap: slot 1 becomes an
    // empty target with a count of 0.
    Tap("Target2/EnableToggle");
    EXPECT_EQ(stage().stageTargetList().size(), 3U);
    EXPECT_EQ(stage().stageTargetList()[1], (StageTarget{PieceType::Empty, 0}));
}

TEST_F(PuzzleEditorTest, ThereIsAWayBackFromEveryTestPlay) {
    const auto start = [this](int needed) {
        stage() = StageFromText({"1 2 1 4", "3 1 4 2", "2 3 2 3"}, {{PieceType::Piece01, needed}});
        // With a single turn, one match ends the play: it clears the stage if 3 pieces are needed
        // and fails it if 999 are.
        stage().UpdateTurn(1);
        StartTest();
    };
    start(3);
    Tap("PuzzleSettingButton");
    WaitFor(MenuIndex::PuzzleEditor);

    start(3);
    // Lifts the 1 in the middle row into the top row, where "1 2 1 4" becomes "1 1 1 4" and three
    // pieces match.
    DragCell({1, 1}, BoardStep::Up);
    Wait("PuzzleClearView/MaskButton");
    Tap("PuzzleClearView/MaskButton");
    WaitFor(MenuIndex::Puzzle);
    Back();
    WaitFor(MenuIndex::PuzzleEditor);

    start(999);
    DragCell({1, 1}, BoardStep::Up);
    WaitFor(ModalIndex::PuzzleFailed);
    Do("tap GiveUpButtonContinue\ntap GiveUpButtonLostStamina\ntap GiveUpButtonLostStreak");
    WaitFor(MenuIndex::Puzzle);
    Back();
    WaitFor(MenuIndex::PuzzleEditor);
}

TEST_F(PuzzleEditorTest, AStageThatCannotBeBuiltLeadsBackAndAPictureTutorialHasItsDialog) {
    // The test button refuses such a stage, so hand it over as the puzzle page would get it otherwise.
    StageData stage = Get<Editor::IPuzzleEditorRepository>().Get();
    // The board is full of Random cells, and one colour cannot fill them without making matches.
    stage.UpdateGenerateList({PieceType::Piece01});
    Get<IPuzzleRepository>().Set(std::make_shared<const StageData>(std::move(stage)));
    Get<Corvane::IMenuStateChanger>().ChangeIndex(MenuIndex::Puzzle);
    WaitFor(ModalIndex::Confirm);
    log().TakeErrors();
    Tap("YesButton");
    WaitFor(MenuIndex::PuzzleEditor);
    EXPECT_TRUE(IsShown("Palette"));

    // Nor does a picture tutorial, which no stage of the editor has, find its dialog missing.
    Get<IPuzzleTutorialRepository>().Set({.tutorialType = TutorialType::Rocket});
    Get<Corvane::IModalStateChanger>().Push(ModalIndex::TutorialModalBase);
    WaitFor(ModalIndex::TutorialModalBase);
}

TEST_F(PuzzleEditorTest, FailuresAreExplainedAndLoseNothing) {
    // Leaves Piece01 as the one colour that falls. The stage and the history are noted after these
    // taps, because the failures below must change neither.
    Do("tap Fall_Piece02\ntap Fall_Piece03\ntap Fall_Piece04\ntap Fall_Piece05\ntap Fall_Piece06");
    const std::string before = WriteStage(stage());
    const std::vector<std::string> history = History();

    Tap("TestButton");
    EXPECT_THAT(TakeMessage(), HasSubstr("Random"));
    Enter("StageField", "abc");
    Tap("SaveButton");
    EXPECT_THAT(TakeMessage(), HasSubstr("not a stage number"));
    Load("5");
    // The message names the file, not the folder that holds it.
    EXPECT_EQ(TakeMessage(), "There is no stage file 000005.json");

    // One text breaks off halfway, one is valid JSON with nothing in it, and one lacks a single
    // key. Each must end in a message and leave the edited stage in place.
    for (const std::string& malformed :
         {before.substr(0, before.size() / 2), std::string("{}"), ReplaceAll(before, "m_GeneratePieceList", "x")}) {
        Put("000005.json", malformed);
        Load("5");
        EXPECT_FALSE(TakeMessage().empty());
    }

    Put("000005.json", "old");
    // The field still holds 5, so the save aims at the file just written. Its old text must
    // outlast a write that fails.
    Do("fault disk-full\ntap SaveButton");
    EXPECT_FALSE(TakeMessage().empty());
    EXPECT_EQ(files().Read(PathOf("000005.json")), "old");
    EXPECT_TRUE(WriteStage(stage()) == before);
    EXPECT_EQ(History(), history);
}

TEST_F(PuzzleEditorTest, TestPlayRefusesColoursThatWouldMatchForEver) {
    // Filled, the board has no Random cell left to fail, and every refill of one colour would match again.
    Do("tap Fall_Piece02\ntap Fall_Piece03\ntap Fall_Piece04\ntap Fall_Piece05\ntap Fall_Piece06\ntap RandomButton");
    Tap("TestButton");
    // The check on Random cells cannot catch this stage, so the number of falling colours has to
    // be checked by itself.
    EXPECT_EQ(TakeMessage(), "only Piece01 can fall, so matches would never end. Let more colours fall");
}

} // namespace

} // namespace Orlep::Puzzle
