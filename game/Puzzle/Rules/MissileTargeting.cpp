/*
 * Chooses where missiles go. CheckEnableMissileTarget decides whether a piece can be aimed at, and
 * both tests of whether a hit is useful begin with it. A plain missile takes the first piece that
 * passes in a shuffled order, while one that carries an item compares the number of target cells
 * in areas or lines. The shuffles draw on the puzzle's random source, so the choosing methods
 * advance it although they are const. The curtain colours are read once, in the constructor, so an
 * instance should not outlive a change of the board.
 */
#include "game/Puzzle/Rules/MissileTargeting.h"

#include <algorithm>
#include <numeric>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;

std::vector<int> ShuffledIndices(int count, Engine::Random& random) {
    std::vector<int> indices(static_cast<std::size_t>(count));
    std::iota(indices.begin(), indices.end(), 0);
    random.Shuffle(indices);
    return indices;
}

/// Counts the marked cells of any rectangle in constant time.
class SummedAreaTable {
public:
    template <typename IsMarked>
    SummedAreaTable(const PieceData& board, IsMarked isMarked)
        : m_Size(board.size()), m_Sums(IndexOf(m_Size.x, m_Size.y) + 1) {
        // An entry counts the marked cells in the columns below x and the rows below y, so the
        // entries at x = 0 or y = 0 stay zero. The left and lower neighbours must already be
        // summed when a cell is reached. Their common part is in both, and is taken off once.
        for (const auto [x, y] : board.cells())
            m_Sums[IndexOf(x + 1, y + 1)] =
                (isMarked(PiecePosition{x, y}) ? 1 : 0) + Sum(x, y + 1) + Sum(x + 1, y) - Sum(x, y);
    }

    /// Both corners are included, and may lie outside the board.
    int QueryRect(PiecePosition first, PiecePosition last) const {
        // The upper bounds are exclusive, the lower ones inclusive. Columns -2 to 2 on a board
        // nine wide become 0 and 3, which covers columns 0, 1 and 2.
        const int left = std::max(first.x, 0);
        const int bottom = std::max(first.y, 0);
        const int right = std::min(last.x + 1, m_Size.x);
        const int top = std::min(last.y + 1, m_Size.y);
        // The block below and to the left of the rectangle is subtracted twice, so it is added
        // back once.
        return Sum(right, top) - Sum(left, top) - Sum(right, bottom) + Sum(left, bottom);
    }

private:
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(x) * (static_cast<std::size_t>(m_Size.y) + 1) + static_cast<std::size_t>(y);
    }
    int Sum(int x, int y) const { return m_Sums[IndexOf(x, y)]; }

    // Declared before the sums, because their number is computed from it during construction.
    PiecePosition m_Size;
    std::vector<int> m_Sums;
};

} // namespace

MissileTargeting::MissileTargeting(const PuzzleData& puzzleData) : m_Puzzle(puzzleData), m_Board(puzzleData.pieceList) {
    for (const PiecePosition cell : m_Board.cells()) {
        const IPiece& barrier = *m_Board.Get(cell)[PieceLayer::Barrier];
        // The subtype is a curtain's colour. Standard pieces of that colour then count as targets
        // even if the stage does not ask for them.
        if (barrier.pieceType() == Curtain) m_CurtainColours.set(static_cast<std::size_t>(barrier.subType()));
    }
}

// Up to three passes go over the same shuffled cells and layers, each with a weaker rule and only
// if the one before found nothing. The shuffles happen once, up front, so a call uses the same
// amount of chance whatever it finds.
PiecePtr MissileTargeting::ChoosePiece() const {
    const std::vector<PiecePosition> cells = ShuffledCells();
    auto layers = AllPieceLayers;
    m_Puzzle.random().Shuffle(layers);
    const auto firstWhere = [&](auto rule) -> PiecePtr {
        for (const PiecePosition cell : cells)
            for (const PieceLayer layer : layers)
                if (const PiecePtr& piece = m_Board.Get(cell)[layer]; piece->hp() >= 1 && rule(*piece, cell))
                    return piece;
        return nullptr;
    };

    if (PiecePtr piece =
            firstWhere([this](const IPiece& piece, PiecePosition cell) { return CheckMissileTarget(piece, cell); }))
        return piece;
    if (PiecePtr piece = firstWhere(
            [this](const IPiece& piece, PiecePosition cell) { return CheckMissileTarget_DarumaKite(piece, cell); }))
        return piece;
    // The last resort takes only the piece in the cell's Piece layer, not what covers it or lies
    // beneath.
    return firstWhere([this](const IPiece& piece, PiecePosition cell) {
        return piece.layer() == PieceLayer::Piece && CheckEnableMissileTarget(piece, m_Board.Get(cell));
    });
}

// One unshuffled walk covers the three rules of ChoosePiece, so a change to a rule there has to be
// made here too. The first test needs no check of hit points, as CheckEnableMissileTarget refuses
// a cell whose piece has none.
bool MissileTargeting::AnyPiece() const {
    for (const PiecePosition cell : m_Board.cells()) {
        const PieceHeightData& layers = m_Board.Get(cell);
        if (CheckEnableMissileTarget(layers.piece(), layers)) return true;
        for (const PiecePtr& piece : layers.pieceLayerList())
            if (piece->hp() >= 1 && (CheckMissileTarget(*piece, cell) || CheckMissileTarget_DarumaKite(*piece, cell)))
                return true;
    }
    return false;
}

PiecePosition MissileTargeting::FindBestBomb(int bombSize) const {
    // Halving rounds down: a size of 5 reaches 2 cells to each side, which makes an area of 5 by
    // 5.
    return FindBest({bombSize / 2, bombSize / 2});
}

PiecePosition MissileTargeting::FindBestRocketH() const {
    return FindBestLine(Line::Row);
}

PiecePosition MissileTargeting::FindBestRocketV() const {
    return FindBestLine(Line::Column);
}

/// Ties go to the line met last. Within it the missile lands on the first cell met that is no hole, so that holes in
/// one line make no other line more likely.
PiecePosition MissileTargeting::FindBestLine(Line kind) const {
    const std::vector<int> columns = ShuffledIndices(m_Board.width(), m_Puzzle.random());
    const std::vector<int> rows = ShuffledIndices(m_Board.height(), m_Puzzle.random());
    const bool isRow = kind == Line::Row;
    const std::vector<int>& lines = isRow ? rows : columns;
    const std::vector<int>& along = isRow ? columns : rows;
    const auto cellOf = [isRow](int line, int at) { return isRow ? PiecePosition{at, line} : PiecePosition{line, at}; };

    // Stays empty only if every cell of the board is a hole. As the best sum starts at 0, a board
    // without targets still yields a landing cell.
    PiecePosition best = PiecePosition::empty();
    int bestSum = 0;
    for (const int line : lines) {
        const auto sum = std::ranges::count_if(along, [&](int at) { return CheckMissileTarget(cellOf(line, at)); });
        if (sum < bestSum) continue;
        const auto landing =
            std::ranges::find_if(along, [&](int at) { return !m_Board.Get(cellOf(line, at)).blank(); });
        // A line of holes only changes nothing.
        if (landing == along.end()) continue;
        best = cellOf(line, *landing);
        bestSum = static_cast<int>(sum);
    }
    return best;
}

PiecePosition MissileTargeting::FindBest(PiecePosition reach) const {
    // Each cell is tested once here, and every area is then counted by lookup instead of testing
    // its cells again.
    const SummedAreaTable targets(m_Board, [this](PiecePosition cell) { return CheckMissileTarget(cell); });
    PiecePosition best = PiecePosition::empty();
    int bestCount = 0;
    for (const PiecePosition cell : ShuffledCells()) {
        const int count = targets.QueryRect(cell - reach, cell + reach);
        // A hole can't be the landing cell, but the area around another cell may include it. An
        // equal count replaces the earlier one, so the shuffled order settles ties.
        if (count < bestCount || m_Board.Get(cell).blank()) continue;
        best = cell;
        bestCount = count;
    }
    return best;
}

// Columns and rows are shuffled separately, not the cells: the list goes column by column, with
// the same order of rows in each.
std::vector<PiecePosition> MissileTargeting::ShuffledCells() const {
    const std::vector<int> columns = ShuffledIndices(m_Board.width(), m_Puzzle.random());
    const std::vector<int> rows = ShuffledIndices(m_Board.height(), m_Puzzle.random());
    std::vector<PiecePosition> cells;
    cells.reserve(columns.size() * rows.size());
    for (const int x : columns)
        for (const int y : rows) cells.push_back({x, y});
    return cells;
}

bool MissileTargeting::CheckEnableMissileTarget(const IPiece& piece, const PieceHeightData& cell) const {
    const PieceType type = piece.pieceType();
    if (type == Empty || IsItem(type) || m_Puzzle.IsReservedRainbow(type)) return false;
    // A curtain shields every piece of its cell, itself included.
    if (cell.TypeOf(PieceLayer::Barrier) == Curtain || cell.piece().hp() < 1) return false;
    // A hit on a daruma or a kite can only break the ice or rope around it.
    if (LeavesAtBottom(cell.TypeOf(PieceLayer::Piece)) && (type == Grass || !cell.Holds(PieceLayer::Hold)))
        return false;
    // A treasure can be aimed at only while grass hides it.
    if (piece.layer() == PieceLayer::Treasure) return cell.TypeOf(PieceLayer::Hide) == Grass;
    return type != Post || m_Puzzle.StillAsksFor(Post);
}

bool MissileTargeting::CheckMissileTarget(const IPiece& piece, PiecePosition cell) const {
    if (!CheckEnableMissileTarget(piece, m_Board.Get(cell))) return false;
    if (piece.pieceType() == BonusCoin) return true;
    // A generator is judged by its subtype, not by its own kind.
    if (piece.pieceType() == Generator) return m_Puzzle.StillAsksFor(piece.subType());
    return (piece.isStandard() && ExistsCurtain(piece.pieceType())) || m_Puzzle.StillAsksFor(piece.targetType());
}

bool MissileTargeting::CheckMissileTarget_DarumaKite(const IPiece& piece, PiecePosition cell) const {
    return CheckEnableMissileTarget(piece, m_Board.Get(cell)) &&
           (CheckFallEraseTarget(cell, Daruma) || CheckFallEraseTarget(cell, Kite));
}

// A cell counts once, however many of its layers hold a target.
bool MissileTargeting::CheckMissileTarget(PiecePosition cell) const {
    return std::ranges::any_of(m_Board.Get(cell).pieceLayerList(), [&](const PiecePtr& piece) {
        return CheckMissileTarget(*piece, cell) || CheckMissileTarget_DarumaKite(*piece, cell);
    });
}

bool MissileTargeting::CheckFallEraseTarget(PiecePosition cell, PieceType targetType) const {
    if (!m_Puzzle.StillAsksFor(targetType)) return false;
    // Only the cells strictly above are searched: from row 2 on a board nine high, rows 3 to 8. A
    // piece tied by rope can't come down, so it does not count, but the search goes on past it.
    for (int y = cell.y + 1; y < m_Board.height(); ++y) {
        const PieceHeightData& above = m_Board.Get({cell.x, y});
        if (above.TypeOf(PieceLayer::Piece) == targetType && above.TypeOf(PieceLayer::Hold) != Rope) return true;
    }
    return false;
}

} // namespace Orlep::Puzzle
