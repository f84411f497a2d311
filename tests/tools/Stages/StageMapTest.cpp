/*
 * Takes a stage map written as text through reading, building and writing, and checks the result
 * against boards and messages spelled out by hand. One sample map serves the build, the round trip
 * and the folder test, so a change to it touches all three. The faulty maps are short snippets put
 * behind a valid stage line, and the folder test works on real files that it removes at its end.
 */
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/StageValidator.h"
#include "tests/support/TextBoard.h"
#include "tools/StageMaps/StageFolder.h"

#include <gmock/gmock.h>

namespace Orlep::Stages {
namespace {

using enum PieceType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The round trip compares this text character for character, so its note, spacing and order of
// lines must stay as the writer puts them out.
constexpr std::string_view Sample = R"(// A note.
stage 7 Hard A little of everything
moves 21
colours red blue yellow green
targets Mix Fossil Egg:9
drop Egg Half 0
key f=Fossil:2 g=Grass:2+Ice m=Mix:3/blue s=Source
  # . . . .
  . . . . .
  . . 1 . .
  . # . # g
  . . . s _
  m m m m f
  m m m m f
)";

TEST(StageMap, BuildsBlocksGroupsCoversAndFeeds) {
    const Puzzle::StageData stage = BuildStage(ReadMaps(Sample).at(0));
    const Puzzle::PieceData& board = stage.pieceData();

    EXPECT_THAT(CheckFitToShip(stage), testing::IsEmpty());
    // Mix and Fossil give no count in the map, so theirs comes from the board: two 2 by 2 blocks
    // of m and two cells of f. Egg keeps its written 9.
    EXPECT_THAT(stage.stageTargetList(), ElementsAre(StageTarget{MixParent, 2}, StageTarget{Fossil, 2},
                                                     StageTarget{Egg, 9}, StageTarget{Empty, 0}));
    EXPECT_EQ(BoardToText(board).back(), "MixParent:3/2 MixChild MixParent:3/2 MixChild Fossil:2");
    // Cells are addressed as column, then row counted from the bottom, so this is the g.
    EXPECT_EQ(board[4][3].TypeOf(PieceLayer::Hold), Ice);
    EXPECT_EQ(board[4][3].TypeOf(PieceLayer::Piece), Random);
    EXPECT_EQ(board[0][5].generateData(), (Puzzle::GenerateData{GeneratePattern::Half, {Random, Egg}}));
    EXPECT_TRUE(board[1][4].throughBlank());
    EXPECT_FALSE(board[3][4].throughBlank()) << "a source feeds the cells below that hole";
}

TEST(StageMap, IsWrittenAsItWasRead) {
    EXPECT_EQ(WriteMaps(ReadMaps(Sample)), Sample);
}

TEST(StageMap, AFaultNamesItsLineOrItsCell) {
    const std::pair<std::string, std::string> cases[] = {
        {"moves many", "line 2: \"many\" is no number"},
        {"key a=Gras", "line 2: \"Gras\" is no kind of piece"},
        {". .\n. . .", "line 3: the rows differ"},
        {". x", "cell (1, 0): the key lacks 'x'"},
        {"key v=Vault\nv v\nv .", "cell (0, 0): VaultParent needs 2 by 2"},
        {"key t=Treasure+Grass\nt t t", "cell (0, 0): no treasure is 3 by 1"},
        {"drop Egg Half 5\n. .", "there is no column 5"},
    };
    for (const auto& [lines, message] : cases) {
        EXPECT_THAT([&] { BuildStage(ReadMaps("stage 1 Normal\n" + lines).at(0)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(StageFolder, AnEditorsFileStandsInForAMapButASecondMapIsAnError) {
    const Bake::Path folder = Bake::Path(testing::TempDir()) / ("stage-folder-" + std::to_string(getpid()));
    Bake::WriteFile(folder / "maps.txt", Sample);
    // The map in maps.txt is stage 7 as well; the single source that remains must hold this file's
    // board.
    Bake::WriteFile(folder / "000007.json", WriteStage(Puzzle::StageFromText({"1 2"})));

    const std::vector<StageSource> sources = ReadStageFolder(folder);
    ASSERT_EQ(sources.size(), 1U);
    EXPECT_THAT(BoardToText(sources[0].Load().pieceData()), ElementsAre("1 2"));

    Bake::WriteFile(folder / "more.txt", Sample);
    EXPECT_THAT([&] { ReadStageFolder(folder); }, ThrowsMessage<Bake::Error>(HasSubstr("stage 7 comes again")));
    remove_all(folder);
}

} // namespace
} // namespace Orlep::Stages
