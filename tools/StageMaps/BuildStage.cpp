/*
 * Turns a parsed stage map into the StageData that the game plays. BoardBuilder fills the cells
 * from the letters and the key, then looks down each column for the places where pieces enter or
 * fall through, and sets the drops last. The ids that tie blocks and groups together come from
 * counters in the builder, so one builder serves one board. BuildStage counts the targets on the
 * finished board before it hands that board over. A map that does not fit throws
 * std::runtime_error, and no partial stage comes out.
 */
#include "tools/StageMaps/StageMap.h"

#include "game/Puzzle/Board/CellSet.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Stage/BoardPieces.h"
#include "game/Puzzle/Stage/GimmickLimits.h"

#include <algorithm>

namespace Orlep::Stages {

namespace {

using namespace Puzzle;
using Cells = std::vector<PiecePosition>;

constexpr std::size_t TargetSlots = 4;

// The cell is in board coordinates, with y counted from the bottom row, not from the first line of
// the map.
[[noreturn]] void Refuse(PiecePosition cell, std::string_view reason) {
    throw std::runtime_error(Describe("cell ({0}, {1}): {2}", cell.x, cell.y, reason));
}

// Only the first row is measured for the width. ReadRow has already held the other rows to the
// same length.
PiecePosition SizeOf(const StageMap& map) {
    if (map.rows.empty() || std::ssize(map.rows) > PuzzleEntity::maxHeight ||
        std::ssize(map.rows.front()) > PuzzleEntity::maxWidth)
        throw std::runtime_error("a board has 1 to 9 columns and 1 to 11 rows");
    return {static_cast<int>(map.rows.front().size()), static_cast<int>(map.rows.size())};
}

class BoardBuilder {
public:
    // The builder keeps a reference to the map, so the map must outlive it.
    explicit BoardBuilder(const StageMap& map) : m_Map(map), m_Board(SizeOf(map)) {}

    // Callable only on an rvalue, as it moves the board out and leaves the builder spent.
    // FeedColumn reads the holes and sources that FillCell sets, so every cell is filled first.
    PieceData Build() && {
        for (const PiecePosition cell : m_Board.cells()) FillCell(cell);
        for (int x = 0; x < m_Board.width(); ++x) FeedColumn(x);
        for (const Drop& drop : m_Map.drops) AddDrop(drop);
        return std::move(m_Board);
    }

private:
    // The map's first row is the top of the board, while y rises from the bottom: with 11 rows, y
    // 10 reads rows[0] and y 0 reads rows[10]. Nothing is checked here, so the cell must be on the
    // board.
    char LetterAt(PiecePosition cell) const {
        return m_Map.rows[static_cast<std::size_t>(m_Board.height() - 1 - cell.y)][static_cast<std::size_t>(cell.x)];
    }

    void FillCell(PiecePosition position) {
        PieceHeightData& cell = m_Board.Get(position);
        const char letter = LetterAt(position);
        if (letter == StageMap::Hole) return cell.SetBlank(false);
        if (letter == StageMap::Free) return;
        // '3' gives 2, the third standard kind. A character below '1' goes negative and wraps to a
        // huge number, which fails the comparison just as a letter does.
        if (const auto colour = static_cast<std::size_t>(letter - '1'); colour < StandardPieceTypes.size())
            return Put(position, {StandardPieceTypes[colour]});

        if (letter != StageMap::AnyPiece) {
            const auto entry = m_Map.key.find(letter);
            if (entry == m_Map.key.end()) Refuse(position, "the key lacks '" + std::string(1, letter) + "'");
            for (const Ingredient& ingredient : entry->second.ingredients) Place(position, ingredient);
            if (entry->second.isSource) cell.SetGenerate(PieceType::Random);
        }
        // Ingredients may all lie on other layers, or the recipe may be a source alone. Such a
        // cell still gets a random piece.
        if (!cell.Holds(PieceLayer::Piece)) Put(position, {PieceType::Random});
    }

    /// The scan meets a block or a group at its lower left, and places all of it from there.
    void Place(PiecePosition cell, const Ingredient& ingredient) {
        const PieceClass& kind = PieceFactory::GetClassType(ingredient.type);
        // The first cell of a block or a group fills all the others, which then stop here instead
        // of starting a second one. Of two ingredients on the same layer, the first stays.
        if (m_Board.Get(cell).Holds(kind.layer)) return;
        // Treasure is picked out before the other parents because its size is read from the map,
        // while theirs is looked up in GimmickLimits.
        if (ingredient.type == PieceType::TreasureParent)
            PlaceTreasure(cell, ingredient);
        else if (kind.family == PieceFamily::Parent)
            PlaceBlock(cell, ingredient, GimmickLimits::Find(ingredient.type)->size);
        else if (kind.family == PieceFamily::Connected)
            PlaceGroup(cell, ingredient);
        else
            Put(cell, ingredient);
    }

    void PlaceTreasure(PiecePosition corner, const Ingredient& treasure) {
        // With the corner at (2, 1) and the far cell at (4, 2), the size is 3 by 2. Treasures that
        // touch need different letters, or they are measured as one.
        const PiecePosition size = std::ranges::max(JoinedTo(corner)) - corner + PiecePosition{1, 1};
        const auto shape = std::ranges::find(TreasureShape::All(), size, &TreasureShape::size);
        if (shape == TreasureShape::All().end()) Refuse(corner, Describe("no treasure is {0} by {1}", size.x, size.y));
        PlaceBlock(corner, treasure, size, shape->imageName);
    }

    void PlaceBlock(PiecePosition corner, const Ingredient& parent, PiecePosition size, std::string_view image = {}) {
        // All kinds of block share this counter, so no two blocks on a board have the same id.
        const std::string id = std::to_string(++m_Blocks);
        for (const PiecePosition cell : CellRange(corner, size)) {
            // The area check must come first, since LetterAt would index outside the rows.
            if (!m_Board.CheckInnerArea(cell) || LetterAt(cell) != LetterAt(corner))
                Refuse(corner, Describe("{0} needs {1} by {2} cells of one letter", parent.type, size.x, size.y));
            // The parent goes to the lower left cell and its child type to the rest, all with the
            // same id.
            Put(cell, cell == corner ? parent : Ingredient{ChildTypeOf(parent.type)}, id, image);
        }
    }

    void PlaceGroup(PiecePosition start, const Ingredient& member) {
        // Each kind counts its own groups from 0. The second group of curtains is "B", and the
        // second of another kind is "2".
        const int number = m_Groups[member.type]++;
        const std::string id = member.type == PieceType::Curtain ? std::string(1, static_cast<char>('A' + number))
                                                                 : std::to_string(number + 1);
        for (const PiecePosition cell : JoinedTo(start)) Put(cell, member, id);
    }

    // The region follows the letters of the map and not the pieces on the board, so cells that are
    // still unfilled count. Two letters with the same recipe make separate groups.
    Cells JoinedTo(PiecePosition start) const {
        Cells cells;
        WalkRegion(
            m_Board, start, [&](PiecePosition cell) { return LetterAt(cell) == LetterAt(start); },
            [&](PiecePosition cell) { cells.push_back(cell); });
        return cells;
    }

    void Put(PiecePosition cell, const Ingredient& ingredient, std::string id = {}, std::string_view image = {}) {
        const PiecePtr piece = PieceFactory::Create({.pieceType = ingredient.type,
                                                     .hp = ingredient.hp,
                                                     .treasureViewName = std::string(image),
                                                     .id = std::move(id)});
        piece->SetSubType(ingredient.colour);
        // The piece itself tells its layer, so one cell can take several ingredients.
        m_Board.Get(cell)[piece->layer()] = piece;
    }

    /// Pieces enter at the highest open cell, and fall through every gap that has no source right below it.
    void FeedColumn(int x) {
        // The lowest open cell met so far on the way down, or null before the first.
        PieceHeightData* above = nullptr;
        bool belowHole = false;
        for (int y = m_Board.height() - 1; y >= 0; --y) {
            PieceHeightData& cell = m_Board[x][y];
            if (cell.blank()) {
                belowHole = true;
                continue;
            }
            if (belowHole && !above) cell.SetGenerate(PieceType::Random);
            // With open cells at y 4 and y 2 and a hole at y 3, the cell at y 4 lets pieces fall
            // through, unless the one at y 2 is a source.
            if (belowHole && above && !cell.IsGeneratePoint()) above->SetFallThrough(true);
            above = &cell;
            belowHole = false;
        }
    }

    void AddDrop(const Drop& drop) {
        for (const int x : drop.columns) {
            PiecePosition top{x, m_Board.height() - 1};
            while (m_Board.CheckInnerArea(top) && m_Board.Get(top).blank()) --top.y;
            // An x off the board fails at once. A column of holes brings y down to -1 and fails
            // too.
            if (!m_Board.CheckInnerArea(top)) throw std::runtime_error(Describe("there is no column {0}", x));
            PieceHeightData& cell = m_Board.Get(top);
            cell.SetGenerate(PieceType::Random);
            cell.SetGenerate(drop.type);
            cell.SetGeneratePattern(drop.pattern);
        }
    }

    const StageMap& m_Map;
    PieceData m_Board;
    int m_Blocks = 0;
    std::map<PieceType, int> m_Groups;
};

// A block counts once, through its parent: a 2 by 2 block adds 1, as its child cells are passed
// over.
int CountOn(const PieceData& board, PieceType target) {
    return static_cast<int>(std::ranges::count_if(PiecesOn(board), [target](const PlacedPiece& placed) {
        return placed.piece->pieceClass().family != PieceFamily::Child && placed.piece->targetType() == target;
    }));
}

} // namespace

StageData BuildStage(const StageMap& map) {
    PieceData board = BoardBuilder(map).Build();
    std::vector<StageTarget> targets = map.targets;
    for (StageTarget& target : targets)
        if (target.count == StageMap::All) target.count = CountOn(board, target.pieceType);
    // Two targets are padded to four with empty ones. The list is never cut, so five stay five.
    targets.resize(std::max(targets.size(), TargetSlots), {PieceType::Empty, 0});

    StageData stage(map.moves, std::move(targets), map.colours, std::move(board), map.level);
    stage.UpdateMemo(map.title);
    return stage;
}

} // namespace Orlep::Stages
