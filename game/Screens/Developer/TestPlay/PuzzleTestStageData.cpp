/*
 * Builds two stages in code with BoardPainter, which puts pieces on a board cell by cell and layer
 * by layer. Cells are {x, y}, with y rising from the bottom row. Painting order matters: a later
 * piece replaces an earlier one in the same layer of a cell, and a hole replaces the whole cell.
 * The two public functions keep their finished stage and hand out shared pointers to it.
 */
#include "game/Screens/Developer/TestPlay/PuzzleTestStageData.h"

#include "game/Data/SelectPieceData.h"
#include "game/Puzzle/Pieces/PieceFactory.h"

namespace Orlep::Puzzle::PuzzleTestStageData {

namespace {

using enum PieceType;

struct Kind {
    // Not explicit on purpose of use: a bare PieceType or a braced list converts to a Kind, so
    // {Ice, 3} is ice with 3 hp, and {Generator, 4, Piece01} adds a colour.
    Kind(PieceType type, int hp = 1, PieceType colour = Empty) {
        data.pieceType = type;
        data.hp = hp;
        data.subType = colour;
    }

    SelectPieceData data;
};

/// Paints a board of the largest size. Each piece goes to its own layer.
class BoardPainter {
public:
    const PieceData& board() const { return m_Board; }

    void Put(PiecePosition cell, const Kind& kind) {
        const PiecePtr piece = PieceFactory::Create(kind.data);
        // Just the piece's own layer is overwritten; what the cell holds in other layers stays.
        m_Board.Get(cell)[piece->layer()] = piece;
    }

    void Fill(PiecePosition corner, PiecePosition size, const Kind& kind) {
        for (const PiecePosition cell : CellRange(corner, size)) Put(cell, kind);
    }

    /// From that cell to the right.
    void Row(PiecePosition cell, std::initializer_list<Kind> kinds) {
        // std::exchange gives Put the present cell and moves on to the next. Seven kinds from x =
        // 1 fill x 1 to 7.
        for (const Kind& kind : kinds) Put(std::exchange(cell, cell + BoardStep::Right), kind);
    }

    // Children fill the rectangle first, and the parent is put last so that it takes the corner,
    // the lowest x and y. Parent and children carry the same id, so blocks on one board need
    // different ids.
    void Block(PiecePosition corner, PiecePosition size, Kind parent, const std::string& id) {
        Kind child(ChildTypeOf(parent.data.pieceType));
        parent.data.id = child.data.id = id;
        Fill(corner, size, child);
        Put(corner, parent);
    }

    void Treasure(PiecePosition corner, PiecePosition size, std::string imageName) {
        Kind treasure(TreasureParent);
        treasure.data.treasureViewName = std::move(imageName);
        // The id is fixed, so a second treasure on the same board would share it with the first.
        Block(corner, size, treasure, "T1");
    }

    void Holes(std::initializer_list<PiecePosition> cells) {
        // This assigns the whole cell, so whatever was painted there is gone. GrassStage makes its
        // hole after the fills for that reason; AlphaStage makes holes first, and its painters
        // keep off those cells.
        for (const PiecePosition cell : cells) m_Board.Get(cell) = PieceHeightData::CreateBlank();
    }

    void Spawns(PiecePosition corner, PiecePosition size) {
        // Sets data on the cell itself and adds no piece, so it can share cells with a Fill, as in
        // the top row of AlphaStage.
        for (const PiecePosition cell : CellRange(corner, size))
            m_Board.Get(cell).SetGenerateData({GeneratePattern::Random, {Random}});
    }

private:
    PieceData m_Board{PuzzleEntity::maxWidth, PuzzleEntity::maxHeight};
};

StageData GrassStage() {
    BoardPainter painter;
    painter.Fill({0, 0}, painter.board().size(), {Grass, 3});
    painter.Fill({0, 0}, painter.board().size(), Random);
    painter.Holes({{0, 8}});
    painter.Fill({0, 9}, {3, 1}, {Ice, 3});
    painter.Fill({6, 8}, {3, 1}, {Wall, 4});
    // Two by two gives the four crackers that the goal below asks for.
    painter.Fill({1, 4}, {2, 2}, RiceCracker);
    painter.Treasure({2, 0}, {2, 4}, "TreasurePieceC");
    return {15,
            {{Piece01, 15}, {RiceCracker, 4}},
            {StandardPieceTypes.begin(), StandardPieceTypes.end()},
            painter.board(),
            DifficultyLevel::Normal};
}

void PaintAlphaTop(BoardPainter& painter) {
    painter.Fill({1, 10}, {7, 1}, RocketV);
    painter.Spawns({1, 10}, {7, 1});
    painter.Fill({0, 6}, {1, 4}, {Generator, 4, Piece01});
    painter.Fill({8, 6}, {1, 4}, Post);
    painter.Row({1, 9}, {Piece05, Piece03, Piece04, Piece04, Piece02, Piece04, Piece04});
    painter.Row({1, 8}, {Piece05, Piece03, Piece04, Piece03, Piece05, Piece02, Piece02});
    painter.Row({1, 7}, {Piece03, Piece05, Piece02, Piece03, Piece04, Piece05, Piece05});
    painter.Row({1, 6}, {Piece05, Piece03, Piece03, Piece02, Piece02, Piece04, Piece04});
    // The walls and ice go onto cells that the rows above have already filled, here x 3 to 5 and y
    // 6 to 7.
    painter.Fill({3, 6}, {3, 2}, {Wall, 2});
    painter.Fill({1, 6}, {2, 1}, {Ice, 3});
    painter.Fill({6, 6}, {2, 1}, {Ice, 3});
}

void PaintAlphaMiddle(BoardPainter& painter) {
    painter.Row({1, 5}, {{Egg, 2}, {FoodCan, 2}, {Capsule, 2}, {Pig, 1}, {Capsule, 1}, {FoodCan, 3}, {Egg, 1}});
    painter.Row({1, 4}, {{Egg, 4}, {FoodCan, 3}, {Capsule, 2}, {Pig, 2}, {Capsule, 1}, {FoodCan, 3}, {Egg, 2}});
    // A second pass over row 5 puts ice on x 1 and 2, and the next line on x 6 and 7. The capsules
    // and the pig between them stay without.
    painter.Row({1, 5}, {{Ice, 1}, {Ice, 1}});
    painter.Row({6, 5}, {{Ice, 2}, {Ice, 1}});
}

void PaintAlphaBottom(BoardPainter& painter) {
    // Four kites here and four darumas on the other side match their goals in AlphaStage, so
    // change size and goal together.
    painter.Fill({0, 1}, {1, 4}, Kite);
    painter.Fill({8, 1}, {1, 4}, Daruma);
    painter.Put({0, 0}, {Stone, 2});
    painter.Put({8, 0}, {Stone, 2});
    painter.Fill({3, 3}, {3, 1}, Pot);
    painter.Put({4, 3}, {Rope, 2});
    // The five blocks and the pots tile x 1 to 7 and y 0 to 3 without overlap: the fence stands
    // over the mix block, the cupboard over the vault, and the pots over the lantern.
    painter.Block({1, 2}, {2, 2}, {FenceParent, 5}, "fence");
    painter.Block({6, 2}, {2, 2}, {CupboardParent, 11}, "cupboard");
    painter.Block({3, 0}, {3, 3}, {LanternParent, 9, Piece01}, "lantern");
    painter.Block({1, 0}, {2, 2}, MixAllParent, "mix");
    painter.Block({6, 0}, {2, 2}, {VaultParent, 5}, "vault");
    painter.Treasure({2, 1}, {5, 3}, "TreasurePieceF");
    painter.Fill({2, 1}, {5, 3}, {Grass, 2});
    // Replaces the 2 hp grass in the centre of the rectangle just filled, so it must come after
    // that Fill.
    painter.Put({4, 2}, {Grass, 3});
}

StageData AlphaStage() {
    BoardPainter painter;
    painter.Holes({{0, 10}, {8, 10}, {0, 5}, {8, 5}});
    PaintAlphaTop(painter);
    PaintAlphaMiddle(painter);
    PaintAlphaBottom(painter);
    // Piece01 comes only from the generators.
    return {50,
            {{Piece01, 50}, {Post, 20}, {Kite, 4}, {Daruma, 4}},
            {Piece02, Piece03, Piece04, Piece05},
            painter.board(),
            DifficultyLevel::Normal};
}

} // namespace

std::shared_ptr<const StageData> testData001Grass() {
    // A local static is initialised once even if several threads arrive together. The stage is
    // shared and const, so a caller who wants to change it needs a copy.
    static const auto stage = std::make_shared<const StageData>(GrassStage());
    return stage;
}

std::shared_ptr<const StageData> testData002Alpha() {
    static const auto stage = std::make_shared<const StageData>(AlphaStage());
    return stage;
}

} // namespace Orlep::Puzzle::PuzzleTestStageData
