/*
 * Finds the shapes that run through one cell by measuring how far its kind reaches to the left,
 * right, up and down. At computes these four arms once, and the line, bomb and square tests share
 * them. The cheap tests come first, so the walk over the whole region of one kind runs only when
 * some shape was found.
 */
#include "game/Puzzle/Rules/MatchShapes.h"

#include "game/Puzzle/Board/CellSet.h"

#include <algorithm>

namespace Orlep::Puzzle {

namespace {

/// A run of matching pieces that leads away from a cell.
struct Arm {
    PiecePosition step;
    // The centre is not counted, so a cell in the middle of a line of three has two arms of length
    // 1.
    int length;
};

class ShapeFinder {
public:
    ShapeFinder(const PuzzleData& puzzleData, PiecePosition centre, PieceType type)
        : m_Puzzle(puzzleData), m_Centre(centre), m_Type(type) {}

    // The bounds test comes first, so callers can step off the board without a check of their own.
    bool Matches(PiecePosition cell) const {
        if (!m_Puzzle.pieceList.CheckInnerArea(cell)) return false;
        const PieceHeightData& layers = m_Puzzle.pieceList.Get(cell);
        const IPiece& piece = layers.piece();
        return piece.pieceType() == m_Type && IsAtRest(piece) && !layers.Holds(PieceLayer::Barrier) &&
               !m_Puzzle.IsMissileTarget(piece.id());
    }

    Arm ArmAlong(PiecePosition step) const {
        int length = 0;
        while (Matches(m_Centre + step * (length + 1))) ++length;
        return {step, length};
    }

    /// The centre, then what lies ahead, then as much of what lies behind as still fits.
    Cells Line(Arm ahead, Arm behind) const {
        if (!FormLine(ahead, behind)) return {};
        // Cutting the end drops the farthest cells behind. With three ahead and three behind there
        // are seven cells, and the centre, all three ahead and the nearest one behind remain.
        Cells line = Gather({ahead, behind});
        line.resize(std::min(line.size(), MatchShapes::RainbowLine));
        return line;
    }

    Cells Bomb(Arm left, Arm right, Arm up, Arm down) const {
        if (!FormLine(left, right) || !FormLine(up, down)) return {};
        // A plus with four arms of length 1 is no bomb, though its two lines of three still match.
        // An L with two cells to the right and two above also has five cells, but does count.
        const bool plusOfFive = left.length == 1 && right.length == 1 && up.length == 1 && down.length == 1;
        return plusOfFive ? Cells() : Gather({left, right, up, down});
    }

    // The first block that fits wins, above before below and right before left, so a cell reports
    // at most one square even inside a larger patch.
    Cells Square(Arm left, Arm right, Arm up, Arm down) const {
        for (const Arm vertical : {up, down}) {
            for (const Arm horizontal : {right, left}) {
                if (vertical.length == 0 || horizontal.length == 0) continue;
                const PiecePosition opposite = m_Centre + horizontal.step + vertical.step;
                if (!Matches(opposite)) continue;
                // Taking the smaller x and y makes the four cells independent of which one was
                // asked: centre (4, 4) with opposite (3, 5) gives corner (3, 4).
                const PiecePosition corner{std::min(m_Centre.x, opposite.x), std::min(m_Centre.y, opposite.y)};
                return {corner, corner + BoardStep::Right, corner + BoardStep::Up, corner + PiecePosition{1, 1}};
            }
        }
        return {};
    }

    bool IsRegionSettled() const {
        bool settled = true;
        WalkSameKind(m_Puzzle.pieceList, m_Centre,
                     [&](PiecePosition cell) { settled = settled && IsAtRest(m_Puzzle.pieceList.PieceAt(cell)); });
        return settled;
    }

private:
    static bool IsAtRest(const IPiece& piece) { return !piece.isMoving() && !piece.typeChanging(); }
    static bool FormLine(Arm one, Arm other) { return one.length + other.length + 1 >= int{MatchShapes::ShortestLine}; }

    // The centre comes first and each arm runs outwards from it. Line relies on this order when it
    // cuts.
    Cells Gather(std::initializer_list<Arm> arms) const {
        Cells cells;
        cells.reserve(MatchShapes::RainbowLine);
        cells.push_back(m_Centre);
        for (const Arm arm : arms)
            for (int distance = 1; distance <= arm.length; ++distance) cells.push_back(m_Centre + arm.step * distance);
        return cells;
    }

    const PuzzleData& m_Puzzle;
    PiecePosition m_Centre;
    PieceType m_Type;
};

} // namespace

MatchShapes MatchShapes::At(const PuzzleData& puzzleData, PiecePosition cell) {
    const PieceType type = puzzleData.pieceList.PieceAt(cell).pieceType();
    if (!IsStandard(type)) return {};
    const ShapeFinder finder(puzzleData, cell, type);
    const Arm left = finder.ArmAlong(BoardStep::Left);
    const Arm right = finder.ArmAlong(BoardStep::Right);
    const Arm up = finder.ArmAlong(BoardStep::Up);
    const Arm down = finder.ArmAlong(BoardStep::Down);
    // Every shape gives each of its cells two partners in a straight line from it; most cells fail here.
    if (left.length + right.length + up.length + down.length < 2) return {};
    // The arms say nothing about the centre itself, which may be moving, covered or reserved, so
    // it is tested here.
    if (!finder.Matches(cell) || puzzleData.IsReservedRainbow(type)) return {};

    MatchShapes shapes{finder.Line(right, left), finder.Line(up, down), finder.Bomb(left, right, up, down),
                       finder.Square(left, right, up, down)};
    // The region can be larger than the shape, so a line at rest is held back by a falling piece
    // of its kind that touches it. A bomb does not wait.
    if (shapes.empty() || finder.IsRegionSettled()) return shapes;
    return {.bomb = std::move(shapes.bomb)};
}

// Each line begins with the centre, so that cell is listed twice when both lines exist.
Cells MatchShapes::Lines() const {
    Cells lines = horizontal;
    lines.insert(lines.end(), vertical.begin(), vertical.end());
    return lines;
}

} // namespace Orlep::Puzzle
