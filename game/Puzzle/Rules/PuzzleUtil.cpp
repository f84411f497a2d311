/*
 * Draws the kinds for refills, converts between spawn kinds and piece kinds, makes item pieces and
 * answers lookups that several rules share. The methods that draw are members, because they
 * advance the shared random generator; the others are static and work from their arguments. The
 * tests for the clear sequence and for a runaway cascade decide together whether a refill ignores
 * the stage's own list.
 */
#include "game/Puzzle/Rules/PuzzleUtil.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Pieces/PieceFactory.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;

/// No cascade of a stage's own colours comes near this many boards of refills in one move.
constexpr int RunawayRefills = 10;

/// Indexed by GenerateType.
constexpr std::array GenerateTable = {Empty, Random, Piece01, Piece02, Piece03, Piece04,     Piece05, Piece06,  Daruma,
                                      Kite,  Egg,    Pig,     FoodCan, Capsule, RiceCracker, Pot,     BonusCoin};

} // namespace

// The two special cases come first, so a stage with an empty list raises the logic error only when
// its list is really needed.
PieceType PuzzleUtil::GetRandomStandardPiece(const PuzzleData& puzzleData) {
    if (CheckAfterClearGenerate(puzzleData) || CheckRunawayCascade(puzzleData))
        return GetRandomStandardPieceAfterClear();
    if (puzzleData.generatePieceList.empty()) throw std::logic_error("The stage lists no kind to draw from");
    return m_Rand.Pick(puzzleData.generatePieceList);
}

// TurnRunner::PlayClear raises the count after each cycle. While the count is still 0, refills in
// a cleared stage keep to the stage's own kinds.
bool PuzzleUtil::CheckAfterClearGenerate(const PuzzleData& puzzleData) {
    return puzzleData.clear() && puzzleData.afterClearGenerateCount > 0;
}

bool PuzzleUtil::CheckRunawayCascade(const PuzzleData& puzzleData) {
    const auto [width, height] = puzzleData.pieceList.size();
    // On a 9 by 9 board the limit is 10 * 81 = 810: refill number 810 still leaves this false, and
    // 811 makes it true.
    return puzzleData.moveSpawnCount > RunawayRefills * width * height;
}

PieceType PuzzleUtil::GetRandomStandardPieceAfterClear() {
    return m_Rand.Pick(StandardPieceTypes);
}

PieceType PuzzleUtil::GetPieceTypeFromGenerateType(GenerateType type) {
    // The table has 17 entries, so a value from 17 up raises std::out_of_range instead of reading
    // past the end. A new enumerator needs its entry at the same index.
    return GenerateTable.at(static_cast<std::size_t>(type));
}

GenerateType PuzzleUtil::GetGenerateTypeFromPieceType(PieceType type) {
    // The inverse of the lookup above, by linear search: Kite stands at index 9 and so gives the
    // enumerator with the value 9.
    const auto* entry = std::ranges::find(GenerateTable, type);
    return entry == GenerateTable.end() ? GenerateType::Empty
                                        : static_cast<GenerateType>(entry - GenerateTable.begin());
}

PiecePtr PuzzleUtil::GenerateItem(PieceType type, PuzzleData& puzzleData, PiecePosition cell) {
    PiecePtr item = puzzleData.Admit(PieceFactory::Create(type), cell);
    item->fallInfo.Reset(cell);
    return item;
}

void PuzzleUtil::UpdateLantern(PuzzleData& puzzleData) {
    puzzleData.pieceList.ForEachPiece([](IPiece& piece) {
        if (piece.pieceType() == LanternParent) piece.As<LanternParentPiece>()->UpdateSubType();
    });
}

void PuzzleUtil::ResetFallInfo(PuzzleData& puzzleData) {
    for (const PiecePosition cell : puzzleData.pieceList.cells())
        for (const PiecePtr& piece : puzzleData.pieceList.Get(cell).pieceLayerList())
            if (!piece->isEmpty()) piece->ResetTurnInfo(cell);
}

bool PuzzleUtil::CheckPositionInArea(int xMin, int xMax, int yMin, int yMax, const PieceData& board) {
    // The maxima are inclusive: on a board 9 wide, xMax 8 passes and 9 does not. Nothing checks
    // that a minimum is below its maximum.
    return xMin >= 0 && yMin >= 0 && xMax < board.width() && yMax < board.height();
}

PiecePosition PuzzleUtil::GetPiecePosition(const IPiece& piece, const PieceData& board) {
    const PiecePosition cell = board.GetPosition(piece);
    if (cell.CheckEmpty())
        throw std::invalid_argument(
            Describe("存在しないピースの座標を探しています : {0}, {1}", piece.pieceType(), piece.id()));
    return cell;
}

std::vector<PiecePtr> PuzzleUtil::GetInFallPathPieceList(const PieceData& board, PiecePosition cell) {
    std::vector<PiecePtr> entering;
    for (const PiecePosition other : board.cells()) {
        const PiecePtr& piece = board.Get(other)[PieceLayer::Piece];
        if (piece->isEmpty()) continue;
        // One piece that is shown in the cell and not paused voids the whole answer, including the
        // pieces already collected. A paused piece does not count as blocking.
        if (piece->nowViewPosition == cell && !piece->pauseFall) return {};
        // Entry 1 is the first step of a path, so a path with fewer than two entries leads nowhere
        // and must be ruled out before the index is used.
        if (piece->fallInfo.path.size() > 1 && piece->fallInfo.path[1] == cell) entering.push_back(piece);
    }
    return entering;
}

// Draws again until the id differs from those of all reserved missiles, because TurnRunner keeps
// its flights in a map by this id and two equal ids would share one target.
PieceId PuzzleUtil::CreateMissileGuid(const PuzzleData& puzzleData) {
    while (true) {
        const PieceId id = PieceId::Draw(m_Rand);
        if (!CheckSameGuid(id, puzzleData)) return id;
    }
}

bool PuzzleUtil::CheckSameGuid(PieceId id, const PuzzleData& puzzleData) {
    return std::ranges::find(puzzleData.reserveMissileList, id, &MissileData::id) !=
           puzzleData.reserveMissileList.end();
}

} // namespace Orlep::Puzzle
