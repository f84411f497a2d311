/*
 * Lookups by cell: whether a swap, a match list or a chain step involves a given position.
 */
#include "game/Puzzle/Board/TurnRecords.h"

#include "game/Puzzle/Board/PuzzleData.h"

#include <algorithm>

namespace Orlep::Puzzle {

bool SwapData::CheckSwapPosition(PiecePosition checkPosition, const PuzzleData& puzzleData) const {
    if (CheckEmpty()) return false;
    // The piece has already moved, so stepping back by swapVec gives its start: on (3, 2) after a
    // step of (1, 0), it came from (2, 2).
    const PiecePosition landed = puzzleData.pieceList.GetPosition(*pieceData);
    return checkPosition == landed || checkPosition == landed - swapVec;
}

bool MatchDataList::CheckAlreadySet(PiecePosition position) const {
    return std::ranges::find(dataList, position, &MatchData::position) != dataList.end();
}

bool ItemExecuteTurnData::CheckExecutePosition(PiecePosition position) const {
    return std::ranges::any_of(itemExecuteDataList,
                               [position](const ItemExecuteData& data) { return data.damageData.Contains(position); });
}

} // namespace Orlep::Puzzle
