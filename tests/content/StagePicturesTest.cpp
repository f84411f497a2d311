/*
 * Reads every shipped stage and asks the sprite catalog for each picture that the stage can call
 * for: its targets, its falling colours, the pieces on its board and the pieces its cells can
 * spawn. Names are gathered in one set for the whole test, so a missing sprite is reported once,
 * under the first stage that needs it.
 */
#include "engine/Services/SpriteCatalog.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Stage/BoardPieces.h"
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Screens/Puzzle/Hud/PuzzleSpriteGetter.h"
#include "tests/content/ContentTest.h"
#include "tests/support/PiecePicture.h"

namespace Orlep::Puzzle {
namespace {

/// An obstacle without a picture for its hit points keeps the last one, and a target without one flies nothing.
/// Neither is an error in play, so they are looked for here.
struct StagePictures : ContentTest {
    // An empty name means that there is nothing to draw and passes.
    void ExpectSprite(const std::string& name) {
        if (!name.empty() && asked.insert(name).second)
            EXPECT_TRUE(sprites.Find(name)) << "there is no sprite " << name;
    }

    void ExpectPicturesAsItWears(IPiece& piece) {
        if (piece.pieceType() == PieceType::Random) return;
        ExpectSprite(PictureOf(piece));
        // A piece with 3 hit points is asked for its picture at 3, 2 and 1. It is left at 1, so
        // pass a piece that is not needed afterwards.
        while (piece.hp() > 1) {
            piece.SetHp(piece.hp() - 1);
            ExpectSprite(PictureOf(piece));
        }
    }

    const Engine::SpriteCatalog sprites{assets};
    std::set<std::string> asked;
};

TEST_F(StagePictures, EveryPieceAndTargetOfEveryStageCanBeDrawn) {
    const std::vector<std::string> files = assets.List("PuzzleStage");
    // Without this, an empty folder would pass with nothing checked.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const StageData stage = ReadStage(assets.Read(file));
        for (const StageTarget& target : stage.stageTargetList())
            if (target.IsUsed()) ExpectSprite(PuzzleSpriteGetter::GetTargetSprite(target.pieceType));
        for (const PieceType colour : stage.generatePieceList()) ExpectSprite(NameOf(colour));
        for (const PlacedPiece& placed : PiecesOn(stage.pieceData())) ExpectPicturesAsItWears(*placed.piece);
        // Spawned pieces may be missing from the opening board, so a default one of each type is
        // made to be looked at.
        for (const PiecePosition cell : stage.pieceData().cells())
            for (const PieceType spawned : stage.pieceData().Get(cell).generateData().pieceList)
                ExpectPicturesAsItWears(*PieceFactory::CreateDefault(spawned));
    }
}

} // namespace
} // namespace Orlep::Puzzle
