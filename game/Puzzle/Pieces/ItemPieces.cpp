/*
 * Works out which cells an item damages and which kind a rainbow picks. For area items, Execute
 * does the shared checks and the recording, and asks the virtual Area only for the shape.
 * ExecuteRainbow damages nothing itself: it counts the kinds on the board and returns one of them.
 */
#include "game/Puzzle/Pieces/ItemPieces.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Board/PuzzleData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Orlep::Puzzle {

namespace {

struct KindCount {
    PieceType type;
    int count;
};

/// The standard kinds that a sweep can reach, in the order in which a scan meets them.
std::vector<KindCount> CountStandardKinds(const PieceData& board) {
    std::vector<KindCount> counts;
    for (const PiecePosition cell : board.cells()) {
        const IPiece& piece = board.PieceAt(cell);
        // Pieces behind a barrier are left out, so they neither offer a kind nor raise its count.
        if (!piece.isStandard() || board.Get(cell).Holds(PieceLayer::Barrier)) continue;
        const auto known = std::ranges::find(counts, piece.pieceType(), &KindCount::type);
        if (known == counts.end())
            counts.push_back({piece.pieceType(), 1});
        else
            ++known->count;
    }
    return counts;
}

} // namespace

int ItemPiece::TakeClearCoins() {
    // The exchange sets the flag and yields its old value, so the first call returns the coins and
    // each later one 0.
    return std::exchange(m_PaidClearCoins, true) ? 0 : BonusCoinData::CoinsOf(pieceType());
}

DamageData AreaItemPiece::Execute(PuzzleData& puzzleData) {
    const PiecePosition cell = puzzleData.pieceList.GetPosition(*this);
    if (pieceType() == PieceType::RocketV) LogDebug(puzzleData.log(), "RocketV Execute {0}", cell);
    if (cell.CheckEmpty()) throw std::invalid_argument(Describe("存在しない{0}を使おうとしています", pieceType()));
    // A combined item reports just its own cell and is not recorded as executed, because the
    // combination acts in its place.
    if (combined) return {cell, id()};

    DamageData area = Area(puzzleData, cell);
    puzzleData.AddItemExecuteData(shared_from_this(), pieceType(), cell, area);
    return area;
}

bool AreaItemPiece::ReserveRainbow(PuzzleData&) {
    // This also switches off falling, which keeps the item in its cell during the sweep.
    SetReserveRainbow(true);
    return true;
}

DamageData RocketHorizontalPiece::Area(const PuzzleData& puzzleData, PiecePosition cell) const {
    return DamageData::Row(puzzleData.pieceList, cell.y, id());
}

DamageData RocketVerticalPiece::Area(const PuzzleData& puzzleData, PiecePosition cell) const {
    return DamageData::Column(puzzleData.pieceList, cell.x, id());
}

DamageData BombPiece::Area(const PuzzleData& puzzleData, PiecePosition cell) const {
    return DamageData::Square(puzzleData.pieceList, cell, Reach, id());
}

DamageData MissilePiece::Area(const PuzzleData& puzzleData, PiecePosition cell) const {
    // While held for a sweep, the missile damages only its own cell instead of the plus around it.
    return reserveRainbow() ? DamageData(cell, id()) : DamageData::Plus(puzzleData.pieceList, cell, id());
}

PieceType RainbowPiece::ExecuteRainbow(PuzzleData& puzzleData, bool getMaxCountPiece) const {
    LogDebug(puzzleData.log(), "ExecuteRainbow");
    std::vector<KindCount> choices = CountStandardKinds(puzzleData.pieceList);
    int most = 0;
    for (const KindCount& kind : choices) most = std::max(most, kind.count);
    std::erase_if(choices, [&](const KindCount& kind) {
        // With counts of 9, 9 and 4, asking for the maximum keeps both kinds with 9, and chance
        // decides between them. Reserved kinds are dropped only in the other mode.
        return getMaxCountPiece ? kind.count < most : puzzleData.IsReservedRainbow(kind.type);
    });
    // Nothing is drawn from an empty list; callers must expect None when no kind is left.
    return choices.empty() ? PieceType::None : puzzleData.random().Pick(choices).type;
}

} // namespace Orlep::Puzzle
