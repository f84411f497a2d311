/*
 * Turns the player's moves into changes of one PuzzleData and keeps the state that spans the
 * passes of a move. Swap or Select notes the move in m_BeforeSwapData or m_SelectPosition; the
 * first Resolve after it charges or undoes that move and clears both, so later passes of the same
 * move cost nothing. m_Resolved carries the outcome of the last Resolve to Fall, which lets the
 * bubbles act only when neither pass did anything. Creating and loading go through ForgetMove
 * first, so no half-finished move reaches the new board.
 */
#include "game/Puzzle/Rules/PuzzleController.h"

#include "framework/Common/ILogger.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Pieces/GimmickPieces.h"
#include "game/Puzzle/Rules/BubbleGimmickController.h"
#include "game/Puzzle/Rules/ItemPieceCombiner.h"
#include "game/Puzzle/Rules/PieceMatcher.h"
#include "game/Puzzle/Rules/PuzzlePieceFallController.h"
#include "game/Puzzle/Rules/PuzzleResolver.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Puzzle/Stage/StageValidator.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

struct DifficultyTerms {
    int coins;
    /// The moves that playing the stage as a challenge takes away.
    int challengeMoves;
};

constexpr int ChallengeCoins = 50;

// Levels without a case of their own share the default: 10 coins, and 3 moves less in a challenge.
constexpr DifficultyTerms TermsOf(DifficultyLevel level) {
    switch (level) {
    case DifficultyLevel::Bonus: return {0, 0};
    case DifficultyLevel::Hard: return {50, 2};
    case DifficultyLevel::SuperHard: return {100, 1};
    default: return {10, 3};
    }
}

// The order of the tests matters: a filled Hide layer accepts the hammer even under a Curtain,
// while a Curtain refuses it before the test for covered cells could accept it.
bool HammerCanAct(const PieceHeightData& cell) {
    if (cell.Holds(PieceLayer::Hide)) return true;
    if (cell.TypeOf(PieceLayer::Barrier) == PieceType::Curtain) return false;
    return cell.IsCovered() || (cell.Holds(PieceLayer::Piece) && !LeavesAtBottom(cell.TypeOf(PieceLayer::Piece)));
}

} // namespace

// ForgetMove comes before the check, so a stage that is refused still costs the puzzle in play its
// pending move, though its board is left alone.
void PuzzleController::Create(const StageData& stageData) {
    ForgetMove();
    RequireNone(CheckLoadable(stageData));
    m_Deps.stageCreater.Create(m_PuzzleData, stageData);
}

void PuzzleController::Create(int width, int height) {
    ForgetMove();
    m_Deps.stageCreater.Create(m_PuzzleData, width, height);
}

void PuzzleController::Create(const PuzzleStageCreater::PieceLists& pieces) {
    ForgetMove();
    m_Deps.stageCreater.Create(m_PuzzleData, pieces);
}

void PuzzleController::Create(const PieceData& board) {
    ForgetMove();
    m_Deps.stageCreater.Create(m_PuzzleData, board);
}

// Expects turnCount to hold the stage's full moves already, and subtracts anew at each call. Hard
// with 20 moves gives 50 coins and 20 moves normally, or ChallengeCoins and 20 - 2 = 18 moves as a
// challenge.
void PuzzleController::ApplyDifficulty(DifficultyLevel level, bool isChallenge) {
    m_PuzzleData.difficultyLevel = level;
    m_PuzzleData.coinCount = isChallenge ? ChallengeCoins : TermsOf(level).coins;
    if (isChallenge) m_PuzzleData.turnCount -= TermsOf(level).challengeMoves;
}

bool PuzzleController::Save() {
    return m_Deps.saveDataManager.Save(m_PuzzleData);
}

bool PuzzleController::Load() {
    ForgetMove();
    // Emptied before anything is read, so both failure returns below leave an empty puzzle rather
    // than the previous one.
    m_PuzzleData = PuzzleData(m_Deps.random, m_Deps.log);
    const std::unique_ptr<PuzzleData> saved = m_Deps.saveDataManager.Load();
    if (!saved) return false;
    if (const StageFaults faults = CheckLoadable(*saved); !faults.empty()) {
        m_Deps.logger.Log(Describe("The suspended puzzle cannot be played: {0}", faults.front()));
        return false;
    }
    m_PuzzleData = std::move(*saved);
    // Works on m_PuzzleData, so it has to follow the assignment above.
    m_Deps.stageCreater.InitParentConnect(m_PuzzleData);
    return true;
}

void PuzzleController::TestSave() {
    m_Deps.stageCreater.TestSave(m_PuzzleData);
}

void PuzzleController::TestLoad() {
    ForgetMove();
    m_Deps.stageCreater.TestLoad(m_PuzzleData);
}

void PuzzleController::ForgetMove() {
    m_BeforeSwapData = SwapData::empty();
    m_SelectPosition = PiecePosition::empty();
    m_Resolved = false;
    m_SelectingSupportItem = false;
    m_PuzzleData.moveSpawnCount = 0;
}

PiecePtr PuzzleController::GetFrontPiece(PiecePosition cell) const {
    if (!m_PuzzleData.pieceList.CheckInnerArea(cell))
        throw std::out_of_range(Describe("GetFrontPiece 取得座標が床の領域を超えています : {0}", cell));
    for (const PiecePtr& piece : m_PuzzleData.pieceList.Get(cell).pieceLayerList())
        if (!piece->isEmpty()) return piece;
    return MakeEmptyPiece();
}

PieceType PuzzleController::GetRandomStandardPiece() {
    return m_Deps.util.GetRandomStandardPiece(m_PuzzleData);
}

// While something falls it returns before touching any state. A swap refused for its cells, in
// contrast, empties both records of the swap, so the next Resolve has no swap to charge or undo.
bool PuzzleController::Swap(const SwapData& swapData) {
    if (CheckFalling()) return false;
    const PiecePosition cell = PuzzleUtil::GetPiecePosition(*swapData.pieceData, GetPieceData());
    const bool allowed = CheckEnableSwap(cell) && CheckEnableSwap(cell + swapData.swapVec);
    m_Resolved = false;
    m_PuzzleData.swapData = m_BeforeSwapData = allowed ? swapData : SwapData::empty();
    if (allowed) {
        m_PuzzleData.moveSpawnCount = 0;
        SwapCells(cell, m_BeforeSwapData.swapVec);
    }
    return allowed;
}

// Both references name slots, not pieces: they fit their names only after the exchange, when the
// partner stands in the cell that the dragged piece left. With cell (2,3) and step (1,0) the
// dragged piece ends at (3,3) and the partner at (2,3).
void PuzzleController::SwapCells(PiecePosition cell, PiecePosition step) {
    PiecePtr& partner = GetPieceLayer(cell)[PieceLayer::Piece];
    PiecePtr& dragged = GetPieceLayer(cell + step)[PieceLayer::Piece];
    partner.swap(dragged);
    partner->endPosition = cell;
    dragged->endPosition = cell + step;
    ResetFallInfo();
    // Reads m_BeforeSwapData, which Swap must therefore have set before it calls this method.
    if (ItemPieceCombiner::CheckCombine(m_PuzzleData, m_BeforeSwapData)) partner->combined = true;
    if (step.x == 0) {
        BlockKiteRise(*partner);
        BlockKiteRise(*dragged);
    }
}

void PuzzleController::Select(const IPiece& piece) {
    if (!CheckEnableSelect()) return;
    m_SelectPosition = PuzzleUtil::GetPiecePosition(piece, GetPieceData());
    m_Resolved = false;
    m_PuzzleData.moveSpawnCount = 0;
    m_PuzzleData.swapData = SwapData::empty();
    ResetFallInfo();
}

// The area test has to come before Get. A swap from x = 0 with step (-1,0) asks about x = -1 and
// is refused here without a lookup.
bool PuzzleController::CheckEnableSwap(PiecePosition cell) const {
    const PieceData& board = m_PuzzleData.pieceList;
    return !m_SelectingSupportItem && board.CheckInnerArea(cell) && board.Get(cell).IsSwappable();
}

// With 12 moves left, a first pass that acts leaves 11; the next pass finds both records empty,
// returns early and leaves 11. If the first pass does nothing, the swap is reversed and 12 stays.
// The count stops at 0.
bool PuzzleController::Resolve() {
    const bool acted = m_Deps.resolver.Resolve(m_PuzzleData, m_BeforeSwapData, m_SelectPosition, false);
    m_Resolved = acted;
    if (m_BeforeSwapData.CheckEmpty() && m_SelectPosition.CheckEmpty()) return acted;

    if (acted) {
        m_PuzzleData.turnCount = std::max(0, m_PuzzleData.turnCount - 1);
    } else {
        // Must run before the records are cleared below, because it builds the reverse swap from
        // m_BeforeSwapData.
        if (!m_BeforeSwapData.CheckEmpty()) UndoSwap();
        BlockUpdate();
    }
    m_BeforeSwapData = SwapData::empty();
    m_SelectPosition = PiecePosition::empty();
    return acted;
}

void PuzzleController::UndoSwap() {
    const SwapData& swap = m_BeforeSwapData;
    // The argument is complete before Swap starts, so Swap may overwrite the m_BeforeSwapData it
    // was built from. A step of (1,0) from base (2,3) becomes (-1,0) from (3,3).
    Swap({swap.pieceData, -swap.swapVec, swap.basePosition + swap.swapVec, true});
}

// The result tells only about falling: a pass in which just the bubbles acted still returns false.
bool PuzzleController::Fall() {
    const bool fell = m_Deps.fallController.Fall(m_PuzzleData);
    if (!m_Resolved && !fell) ErodeBubbleGimmick();
    return fell;
}

bool PuzzleController::ErodeBubbleGimmick() {
    return !CheckFalling() && m_Deps.bubbles.Erode(m_PuzzleData);
}

void PuzzleController::ResetFallInfo() {
    PuzzleUtil::ResetFallInfo(m_PuzzleData);
}

bool PuzzleController::CheckFalling() const {
    return PuzzlePieceFallController::CheckFalling(m_PuzzleData);
}

bool PuzzleController::CheckPending() const {
    return m_PuzzleData.CheckReservingRainbow() || !m_PuzzleData.reserveMissileList.empty() || CheckFalling() ||
           m_PuzzleData.CheckTypeChanging();
}

void PuzzleController::BlockUpdate() {
    GetPieceData().ForEachPiece([](IPiece& piece) {
        BlockKiteRise(piece);
        if (piece.pieceType() == PieceType::LanternParent) piece.As<LanternParentPiece>()->BlockUpdate();
    });
}

void PuzzleController::Hint() {
    PieceMatcher::Hint(m_PuzzleData);
}

// A Bonus stage ends when its moves run out, whatever its targets say. Elsewhere each used target
// must be down to 0, and a stage without used targets counts as cleared.
bool PuzzleController::CheckClear() const {
    if (m_PuzzleData.difficultyLevel == DifficultyLevel::Bonus) return m_PuzzleData.turnCount < 1;
    return std::ranges::none_of(m_PuzzleData.stageTargetList,
                                [](const StageTarget& target) { return target.IsUsed() && target.count >= 1; });
}

bool PuzzleController::CheckEnableItem(PieceType type, PiecePosition cell) const {
    const PieceData& board = m_PuzzleData.pieceList;
    if (!board.CheckInnerArea(cell) || board.Get(cell).blank()) return false;
    return type != PieceType::Hammer || HammerCanAct(board.Get(cell));
}

// The stored use is taken up by the next Resolve. It sets neither a swap nor a tapped cell, so the
// item by itself costs no move.
bool PuzzleController::SelectSupportItem(PieceType type, PiecePosition cell) {
    if (!CheckEnableItem(type, cell)) return false;
    m_PuzzleData.supportItemData = {type, cell};
    m_PuzzleData.moveSpawnCount = 0;
    m_SelectingSupportItem = false;
    return true;
}

void PuzzleController::Shuffle() {
    m_PuzzleData.Shuffle();
    m_PuzzleData.moveSpawnCount = 0;
    m_SelectingSupportItem = false;
}

} // namespace Orlep::Puzzle
