#pragma once

#include "game/Data/ContinueData.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Stage/PuzzleStageCreater.h"

namespace Corvane {
class ILogger;
}

namespace Orlep::Puzzle {

class BubbleGimmickController;
class IPuzzleSaveDataManager;
class PuzzlePieceFallController;
class PuzzleResolver;
class PuzzleUtil;

/// The face of the rules: it owns the puzzle in play, and every move goes through it.
///
/// A move is Swap or Select, then Resolve and Fall in turn until the board has settled. In between, whoever shows
/// the board reports that falls have ended, that sweeps have reached pieces and that missiles have hit: the rules
/// wait for those reports. The puzzle page does this on screen, TurnRunner without one.
class PuzzleController {
public:
    struct Deps {
        Engine::Random& random;
        Engine::ILog& log;
        Corvane::ILogger& logger;
        PuzzleStageCreater& stageCreater;
        PuzzleResolver& resolver;
        PuzzlePieceFallController& fallController;
        BubbleGimmickController& bubbles;
        IPuzzleSaveDataManager& saveDataManager;
        PuzzleUtil& util;
    };

    explicit PuzzleController(Deps deps) : m_Deps(deps), m_PuzzleData(deps.random, deps.log) {}

    // The puzzle. Creating or loading one also drops a leftover swap, tap or choice of a support item.

    /// Raises an error that gives the reason when the stage is not loadable or its board cannot be filled.
    void Create(const StageData& stageData);
    /// Test boards, which keep the moves and targets of the puzzle before.
    void Create(int width, int height);
    void Create(const PuzzleStageCreater::PieceLists& pieces);
    void Create(const PieceData& board);
    /// Sets the difficulty and the starting coins of a new stage, and takes away the moves that a challenge costs.
    void ApplyDifficulty(DifficultyLevel level, bool isChallenge);
    /// Writes the suspend file. False when the write failed, and the file is as it was.
    bool Save();
    /// Resumes from the suspend file. On failure it logs the reason and leaves an empty puzzle.
    bool Load();
    void TestSave();
    void TestLoad();

    /// Always the same object, whichever stage it holds.
    PuzzleData& GetPuzzleData() { return m_PuzzleData; }
    const PuzzleData& GetPuzzleData() const { return m_PuzzleData; }
    PieceData& GetPieceData() { return m_PuzzleData.pieceList; }
    PieceHeightData& GetPieceLayer(PiecePosition cell) { return GetPieceData().Get(cell); }
    PiecePtr GetPiece(PiecePosition cell, PieceLayer layer) { return GetPieceLayer(cell)[layer]; }
    /// The first piece of the cell in layer order, or an EmptyPiece.
    PiecePtr GetFrontPiece(PiecePosition cell) const;
    PieceType GetRandomStandardPiece();

    // Moves.

    /// Exchanges the two pieces, unless one of them cannot be swapped or something still moves.
    bool Swap(const SwapData& swapData);
    /// A tap, which sets an item off in the next Resolve.
    void Select(const IPiece& piece);
    bool CheckEnableSwap(PiecePosition cell) const;
    bool CheckEnableSelect() const { return !m_SelectingSupportItem && !CheckFalling(); }
    /// One resolve pass; true when something happened or is still pending. The first pass of a move charges it, or
    /// undoes a useless swap for free.
    bool Resolve();
    /// One fall pass; true when something fell or spawned. On a settled board the bubbles get their turn.
    bool Fall();
    bool ErodeBubbleGimmick();
    void ResetFallInfo();
    bool CheckFalling() const;
    /// Whether a fall, a sweep, a missile or a recoloured piece still waits for the view's report.
    bool CheckPending() const;
    /// For the rest of this move no kite rises and no lantern changes its colour.
    void BlockUpdate();
    /// Refreshes the puzzle's list of hints.
    void Hint();
    /// Whether the last Hint found a move.
    bool CheckEnableAction() const { return !m_PuzzleData.hintDataList().empty(); }
    bool CheckClear() const;
    void AddTurn(int count) { m_PuzzleData.turnCount += count; }

    // The view's reports.

    /// True when the piece was moving and its column has now settled.
    bool FallEnd(const IPiece& piece);
    bool MoveAboveEnd(const IPiece& piece);
    void FallEndAll();
    /// A falling piece has gone from the first cell of its path to the second: the next spawned one may start.
    void ResetPauseFall(PiecePosition before, PiecePosition after);
    /// A sweep has reached the piece.
    void AddReserveRainbow(const IPiece& piece);
    /// A sweep has ended.
    bool ResolveRainbow(const ItemExecuteData& itemExecuteData);
    /// Chooses and reserves a piece for a plain missile; an EmptyPiece when there is none.
    PiecePtr GetMissileTarget(const MissileData& missileData);
    /// Chooses a cell for a missile that carries an item.
    PiecePosition GetCombineMissileTarget(const MissileData& missileData);
    /// A missile has arrived.
    void EraseMissileTarget(const MissileTarget& target);
    /// Called after a fall pass. When all that keeps the turn open are plain missiles with nothing to aim at, drops
    /// them and returns them, so that their flights can end without a hit.
    std::vector<MissileData> DropAimlessMissiles();

    // Support items. While one is chosen, swaps and taps are refused.

    void PrepareSelectSupportItem() { m_SelectingSupportItem = true; }
    void CancelSelectSupportItem() { m_SelectingSupportItem = false; }
    bool CheckEnableItem(PieceType type, PiecePosition cell) const;
    /// Applies the item in the next Resolve. When it cannot act on the cell, it stays chosen.
    bool SelectSupportItem(PieceType type, PiecePosition cell);
    void Shuffle();

    // Items that the rules place, each on a random free standard piece. All but those of the clear are recorded in
    // the puzzle's bonusItemData.

    /// The piece that an item brought into the stage becomes; a rocket's direction is drawn.
    PieceType DrawItemType(SupportItemId item);
    void Continue(const ContinueData& continueData);
    /// Items for which there is no room are left out.
    void GenerateBonusItem(std::span<const PieceType> types);
    /// Places what fits of a list of waiting items and strikes that from the list; false when nothing fitted.
    bool PlaceWaitingItems(std::vector<PieceType>& waiting);
    /// One item for a board that has no move; false when there is no room for it.
    bool CreateRandomBonusItem();
    /// One item for each move left.
    std::vector<PiecePtr> GenerateClearItem();
    PiecePtr GenerateItem(PiecePosition cell, PieceType type);
    std::vector<PiecePosition> GetEnableGenerateItemPosition();
    /// Whether there is room for at least one item.
    bool CheckRoomForItem() const;
    static bool CheckEnableGenerateItem(const PieceHeightData& cell) { return cell.HoldsFreeStandardPiece(); }

    // The clear sequence.

    /// Sets off every item on the board; true when something happened or is still pending.
    bool ResolveAllItem();
    /// Ends the pending sweeps without a view.
    void ResolveAllRainbow();
    /// Lands the missiles in flight without a view, and drops those with nothing to aim at.
    void ResolveAllMissileTarget();
    /// Shows, in the view's stead, every piece that a generator has recoloured.
    void EndAllTypeChanges();
    /// The rest of one cycle of a skipped clear, after ResolveAllItem: every fall, sweep, missile and change of kind.
    void SettleWithoutView();

private:
    void ForgetMove();
    void SwapCells(PiecePosition cell, PiecePosition step);
    void UndoSwap();
    bool CheckFallEndY(int x) const;
    void PlaceBonusItems(std::span<const PieceType> types);
    void DropMissile(const MissileData& missile);

    Deps m_Deps;
    PuzzleData m_PuzzleData;
    /// The swap or the tapped cell of a move that has not been charged yet.
    SwapData m_BeforeSwapData;
    PiecePosition m_SelectPosition = PiecePosition::empty();
    bool m_Resolved = false;
    bool m_SelectingSupportItem = false;
};

} // namespace Orlep::Puzzle
