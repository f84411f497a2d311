/*
 * Puts points on each cell of a puzzle board once, at construction, and then answers by lookup and
 * addition what an item's blast, a match or the sweep of a colour would gain. The constructor's
 * three passes build on one another: the colours that open curtains, then each cell by itself,
 * then what one piece lends to other cells. The grid is not refreshed afterwards, while some
 * answers also read the puzzle as it is now, so a changed board needs a new object. The puzzle is
 * held by reference and has to outlive it.
 */
#include "tools/Bot/BoardWorth.h"

#include "game/Puzzle/Pieces/BlockPieces.h"

namespace Orlep::Bot {

using namespace Puzzle;
using enum PieceType;

namespace {

/// An obstacle that is only in the way.
constexpr float OtherHit = 4;
constexpr float WantedPiece = 5;
// Even 25 such pieces come to 7.5, less than one hit on a target (10).
constexpr float AnyPiece = 0.3F;
/// A cell that a daruma or a kite has to pass.
constexpr float WayDown = 8;

bool YieldsOnlyToItems(const IPiece& piece) {
    const PieceType type = piece.targetType();
    // A pig with more than one hit point counts as closed to matches; at 1 it is rated like other
    // obstacles, and a match beside it gains too.
    return type == Stone || type == Pot || type == VaultParent || (type == Pig && piece.hp() > 1);
}

/// The colour that a match needs in order to hurt the piece; Empty for any.
PieceType ColourNeededBy(const IPiece& piece) {
    const PieceType type = piece.pieceType();
    return type == Cardboard || type == MixParent || type == LanternParent ? piece.subType() : Empty;
}

} // namespace

BoardWorth::BoardWorth(const PuzzleData& puzzle) : m_Puzzle(puzzle), m_Board(puzzle.pieceList) {
    for (const PiecePosition cell : m_Board.cells()) {
        const IPiece& barrier = *m_Board.Get(cell)[PieceLayer::Barrier];
        // Has to be done for the whole board before the first Appraise, since OfColour reads these
        // flags.
        if (barrier.pieceType() == Curtain) m_OpensCurtain.at(static_cast<std::size_t>(barrier.subType())) = true;
    }
    for (const PiecePosition cell : m_Board.cells())
        if (!m_Board.Get(cell).blank()) m_Cells[cell.x][cell.y] = Appraise(cell);

    // Comes last because it adds to cells that are already appraised, or overwrites their colour.
    for (const PiecePosition cell : m_Board.cells()) {
        const IPiece& piece = m_Board.PieceAt(cell);
        if (LeavesAtBottom(piece.pieceType())) FavourCellsBelow(cell);
        if (piece.pieceClass().family != PieceFamily::Parent || ColourNeededBy(piece) == Empty) continue;
        // A child's cell whose `besideColour` stayed Empty would count for a match of any colour.
        for (const PiecePtr& child : piece.As<IParentPiece>()->childPieceList())
            m_Cells.at(child->endPosition.x).at(child->endPosition.y).besideColour = piece.subType();
    }
}

BoardWorth::Cell BoardWorth::Appraise(PiecePosition position) const {
    const PieceHeightData& cell = m_Board.Get(position);
    // The first layer that holds something decides. A curtain's own cell earns nothing: its worth
    // lies in the pieces of its colour, wherever they are.
    if (cell.TypeOf(PieceLayer::Barrier) == Curtain) return {};
    if (cell.Holds(PieceLayer::Barrier)) return AppraiseObstacle(*cell[PieceLayer::Barrier]);
    if (cell.Holds(PieceLayer::Hold)) {
        const float cover = OfHitOn(*cell[PieceLayer::Hold]);
        return {.blast = cover, .erase = cover};
    }
    const IPiece& piece = cell.piece();
    // `erase` leaves the colour out because OfMatch adds it; with it here, a matched piece would
    // count twice.
    if (piece.isEmpty() || piece.isStandard() || IsItem(piece.pieceType()))
        return {.blast = OfGround(cell) + OfColour(piece.pieceType()), .erase = OfGround(cell)};
    return AppraiseObstacle(piece);
}

BoardWorth::Cell BoardWorth::AppraiseObstacle(const IPiece& piece) const {
    // A piece that leaves at the bottom gains nothing by being hit; the cells under it are
    // favoured instead.
    if (LeavesAtBottom(piece.pieceType()) || piece.hp() < 1) return {};
    // An item is wasted on what any match could do, and it hurts most blocks only once however many cells it hits.
    constexpr float ItemOnlyFactor = 1.6F;
    constexpr float BlockCellFactor = 0.5F;
    const bool isBlock = piece.pieceClass().family >= PieceFamily::Parent && piece.targetType() != CupboardParent;
    const float hit = OfHitOn(piece);
    // For a block that the stage asks for, each cell gives a blast 5 but a match beside it the
    // full 10.
    const float blast = isBlock ? hit * BlockCellFactor : hit;
    // `beside` stays 0, so matches ignore it. A wanted piece that is no block gives a blast 10 *
    // 1.6 = 16.
    if (YieldsOnlyToItems(piece)) return {.blast = blast * ItemOnlyFactor};
    return {.blast = blast, .beside = hit, .besideColour = ColourNeededBy(piece)};
}

float BoardWorth::OfHitOn(const IPiece& obstacle) const {
    const PieceType type = obstacle.targetType();
    // A generator is asked for under its subtype, not its own type.
    if (type == BonusCoin || m_Puzzle.StillAsksFor(type == Generator ? obstacle.subType() : type)) return TargetHit;
    return NeverLeaves(type) ? 0 : OtherHit;
}

float BoardWorth::OfGround(const PieceHeightData& cell) const {
    if (!cell.Holds(PieceLayer::Hide)) return 0;
    const bool hidesTarget = cell.Holds(PieceLayer::Treasure) && m_Puzzle.StillAsksFor(TreasureParent);
    return hidesTarget || m_Puzzle.StillAsksFor(Grass) ? TargetHit : 0;
}

float BoardWorth::OfColour(PieceType colour) const {
    // Also keeps the index below within the standard colours.
    if (!IsStandard(colour)) return 0;
    return m_Puzzle.StillAsksFor(colour) || m_OpensCurtain[static_cast<std::size_t>(colour)] ? WantedPiece : AnyPiece;
}

void BoardWorth::FavourCellsBelow(PiecePosition rider) {
    for (int y = 0; y < rider.y; ++y) {
        if (m_Board.Get({rider.x, y}).blank()) continue;
        Cell& cell = m_Cells[rider.x][y];
        cell.blast += WayDown;
        cell.erase += WayDown;
        // A zero means that matches beside the cell do nothing, and has to stay zero.
        if (cell.beside > 0) cell.beside += WayDown;
    }
}

float BoardWorth::OfBlast(PiecePosition cell) const {
    return m_Board.CheckInnerArea(cell) ? At(cell).blast : 0;
}

float BoardWorth::OfMatch(PiecePosition cell, PieceType colour) const {
    float worth = At(cell).erase + OfColour(colour);
    for (const PiecePosition step : BoardStep::Around) {
        if (!m_Board.CheckInnerArea(cell + step)) continue;
        const Cell& neighbour = At(cell + step);
        // For example, an unwanted colour (0.3) on wanted grass (10) beside a wanted obstacle (10)
        // gives 20.3.
        if (neighbour.besideColour == Empty || neighbour.besideColour == colour) worth += neighbour.beside;
    }
    return worth;
}

float BoardWorth::OfSweep(PieceType colour) const {
    float worth = 0;
    // An obstacle counts again for each piece of the colour that it touches.
    for (const PiecePosition cell : m_Board.cells())
        if (m_Board.PieceAt(cell).pieceType() == colour) worth += OfMatch(cell, colour);
    return worth;
}

float BoardWorth::OfBestBlast() const {
    float best = 0;
    for (const PiecePosition cell : m_Board.cells()) best = std::max(best, At(cell).blast);
    return best;
}

} // namespace Orlep::Bot
