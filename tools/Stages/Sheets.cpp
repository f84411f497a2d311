/*
 * Draws the selected stages as PNG sheets from the baked sprites and, if results are given, adds a
 * plot of the win rate. DrawSheets cuts the list into runs of fifty, DrawSheet lays a run out in
 * rows of ten, and a Tile paints one stage: header, targets, then the board from back to front.
 * Each sheet has its own Sprites and canvas and fills its own slot in the list of files, so sheets
 * share no state that changes.
 */
#include "engine/Core/Json.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Stage/BoardPieces.h"
#include "game/Puzzle/Stage/GimmickLimits.h"
#include "tools/Bake/Bitmap.h"
#include "tools/Stages/Commands.h"
#include "tools/Stages/Pacing.h"
#include "tools/Stages/WinRatePlot.h"

#include <fmt/core.h>

namespace Orlep::Stages {

namespace {

using namespace Puzzle;
using Bake::Bitmap;
using enum PieceType;

constexpr int Cell = 21;
constexpr int Gap = 10;
constexpr int DigitWidth = 11;
constexpr int DigitHeight = 16;
constexpr int Columns = 10;
constexpr int StagesPerSheet = 50;
// The gap is counted once per tile, on its right; the sheet adds one more at its left edge.
constexpr int TileWidth = PuzzleEntity::maxWidth * Cell + Gap;
/// Two lines above the board: the number and the moves, then the targets.
constexpr int TileHeight = (PuzzleEntity::maxHeight + 2) * Cell + Gap;
constexpr Bitmap::Pixel Paper{58, 48, 66, 255};

/// The game's own pictures, read from the baked atlases as they are needed.
class Sprites {
public:
    explicit Sprites(const Bake::Path& baked)
        : m_Baked(baked), m_Index(Engine::Json::Parse(Bake::ReadFile(baked / "sprites.json"))) {}

    // Scales the named sprite into the area, given as left, top, width and height. An atlas page
    // is loaded at the first sprite that needs it and kept as long as this object.
    void Draw(Bitmap& canvas, const std::string& name, Bitmap::Area area) {
        if (!m_Index.contains(name)) throw Bake::Error("there is no sprite " + name);
        const std::string page = m_Index[name]["page"].asString();
        if (!m_Pages.contains(page)) m_Pages.emplace(page, Bitmap::Load(m_Baked / page));
        const Engine::Json::Items& rect = m_Index[name]["rect"].items();
        canvas.DrawShrunk(m_Pages.at(page),
                          {rect.at(0).asInt(), rect.at(1).asInt(), rect.at(2).asInt(), rect.at(3).asInt()}, area);
    }

private:
    Bake::Path m_Baked;
    Engine::Json m_Index;
    std::map<std::string, Bitmap> m_Pages;
};

/// Empty for what has no picture of its own: the children of a block, and pieces that chance will choose.
std::string SpriteOf(const IPiece& piece) {
    // The order of the tests matters: treasures and curtains have names of their own and must be
    // caught before the general forms at the end. A Bubble names its subtype even when that is
    // Empty; other kinds leave an Empty one out.
    const PieceType type = piece.pieceType();
    if (type == Random || piece.pieceClass().family == PieceFamily::Child) return {};
    if (piece.isStandard() || IsItem(type)) return NameOf(type);
    if (const auto* treasure = piece.As<TreasureParentPiece>()) return treasure->imageName();
    if (type == Curtain) return Describe("Curtain_{0}", piece.subType());
    if (type == Bubble || piece.subType() != Empty) return Describe("{0}_{1}_{2}", type, piece.subType(), piece.hp());
    return Describe("{0}_{1}", type, piece.hp());
}

// The size in cells. A treasure's depends on its picture, so its shape is asked first; a kind
// without limits takes one cell.
PiecePosition FootprintOf(const IPiece& piece) {
    if (const auto* treasure = piece.As<TreasureParentPiece>())
        if (const TreasureShape* shape = TreasureShape::Find(treasure->imageName())) return shape->size;
    const GimmickLimits* limits = GimmickLimits::Find(piece.pieceType());
    return limits ? limits->size : PiecePosition{1, 1};
}

/// One stage's place on a sheet.
class Tile {
public:
    // The index runs along the rows: index 23 is column 3 of row 2, counted from 0.
    Tile(Sprites& sprites, Bitmap& canvas, int index)
        : m_Sprites(sprites),
          m_Canvas(canvas),
          m_Left(Gap + index % Columns * TileWidth),
          m_Top(Gap + index / Columns * TileHeight) {}

    void Draw(int stageId, const StageData& stage) {
        // The header has fixed columns: a number of five digits takes 55 pixels and still ends
        // before the difficulty icon at 63.
        DrawNumber("Digit_", stageId, m_Left, m_Top);
        if (stage.difficultyLevel() != DifficultyLevel::Normal)
            DrawIcon(Describe("Difficulty_{0}", stage.difficultyLevel()), m_Left + 3 * Cell, m_Top);
        DrawNumber("DigitGold_", stage.turnCount(), m_Left + 7 * Cell, m_Top);
        int left = m_Left;
        for (const StageTarget& target : stage.stageTargetList()) {
            if (!target.IsUsed()) continue;
            DrawIcon(Describe("Target_{0}", target.pieceType), left, m_Top + Cell);
            // The next target starts 2 pixels after this count. With a count of 12 that is 21 + 22
            // + 2 = 45 pixels further right.
            left = DrawNumber("Digit_", target.count, left + Cell, m_Top + Cell) + 2;
        }
        DrawBoard(stage.pieceData());
    }

private:
    void DrawBoard(const PieceData& board) {
        // A board narrower than the widest is centred: two cells fewer shift it by 21 pixels.
        // Board rows count from the bottom but pixels from the top, so y is turned round, and the
        // corner is the lower left one. On a board 9 high, a single cell in row 0 lands at (2 + 9
        // - 0 - 1) * 21 = 210 pixels below the tile's top.
        const auto draw = [&](const std::string& sprite, PiecePosition corner, PiecePosition size = {1, 1}) {
            if (sprite.empty()) return;
            m_Sprites.Draw(m_Canvas, sprite,
                           {m_Left + (PuzzleEntity::maxWidth - board.width()) * Cell / 2 + corner.x * Cell,
                            m_Top + (2 + board.height() - corner.y - size.y) * Cell, size.x * Cell, size.y * Cell});
        };
        for (const PiecePosition cell : board.cells())
            if (!board.Get(cell).blank()) draw(Describe("Floor_{0}", (cell.x + cell.y) % 2), cell);

        // Treasures are drawn over their grass, or they could not be seen.
        const std::vector<PlacedPiece> pieces = PiecesOn(board);
        // From back to front. Going through all pieces once per layer keeps this order whatever
        // the order of the list.
        for (const PieceLayer layer :
             {PieceLayer::Hide, PieceLayer::Treasure, PieceLayer::Piece, PieceLayer::Hold, PieceLayer::Barrier})
            for (const PlacedPiece& placed : pieces)
                if (placed.layer == layer) draw(SpriteOf(*placed.piece), placed.cell, FootprintOf(*placed.piece));
        // Comes last so that the glyph lies over the pieces.
        for (const PiecePosition cell : board.cells())
            if (board.Get(cell).generateData().Count() > 1) draw("Glyph_Down", cell);
    }

    void DrawIcon(const std::string& sprite, int left, int top) {
        m_Sprites.Draw(m_Canvas, sprite, {left, top, Cell, Cell});
    }

    /// Returns where the number ends.
    int DrawNumber(const std::string& font, int number, int left, int top) {
        // The number must not be negative, since the sign would be looked up as a digit's sprite.
        for (const char digit : std::to_string(number)) {
            m_Sprites.Draw(m_Canvas, font + digit, {left, top + (Cell - DigitHeight) / 2, DigitWidth, DigitHeight});
            left += DigitWidth;
        }
        return left;
    }

    Sprites& m_Sprites;
    Bitmap& m_Canvas;
    int m_Left;
    int m_Top;
};

Bitmap DrawSheet(std::span<const StageSource> stages, const Bake::Path& baked) {
    Sprites sprites(baked);
    // Rounds up, so 23 stages take 3 rows.
    const int rows = (static_cast<int>(stages.size()) + Columns - 1) / Columns;
    Bitmap canvas(Gap + Columns * TileWidth, Gap + rows * TileHeight);
    canvas.Fill(Paper);
    int index = 0;
    for (const StageSource& stage : stages) Tile(sprites, canvas, index++).Draw(stage.id, stage.Load());
    return canvas;
}

} // namespace

bool DrawSheets(const Options& options) {
    const std::vector<StageSource> stages = options.SelectedStages();
    create_directories(options.out);
    // Rounds up too: 120 stages make 3 sheets. No sheet is empty, which the call of front() below
    // relies on.
    std::vector<Bake::Path> files((stages.size() + StagesPerSheet - 1) / StagesPerSheet);
    options.ForEach(files.size(), [&](std::size_t i) {
        std::span<const StageSource> shown = std::span(stages).subspan(i * StagesPerSheet);
        // The last sheet may be short: of 120 stages, the third starts at index 100 and shows 20.
        shown = shown.first(std::min<std::size_t>(shown.size(), StagesPerSheet));
        files[i] = options.out / fmt::format("stages-{:04}.png", shown.front().id);
        DrawSheet(shown, options.baked).Save(files[i]);
    });
    // The plot is added to the list only after the sheets are done, because growing the vector
    // would move the slots they write to.
    if (!options.results.empty())
        Bake::WriteFile(files.emplace_back(options.out / "win-rate.svg"), PlotWinRate(Bake::ReadFile(options.results)));
    for (const Bake::Path& file : files) fmt::print("{}\n", file.string());
    return true;
}

} // namespace Orlep::Stages
