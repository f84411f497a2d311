/*
 * Plays turns by repeating passes. RunPass resolves the board and starts the falls, Report then
 * tells the controller that falls, recolourings, sweeps and missiles have ended, and Settle
 * alternates the two while anything is pending. Sweeps and missile targets are kept here between
 * passes, since with staggered reports they can outlast one. Play, UseSupportItem and Continue
 * finish in EndTurn, which places waiting items, shuffles if necessary and sets the new state.
 */
#include "game/Puzzle/Rules/TurnRunner.h"

#include "game/Puzzle/Pieces/GeneratorPiece.h"
#include "game/Puzzle/Rules/PuzzleItemDamageResolver.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

/// Ends a loop that a faulty stage would keep going for ever, such as a cascade of a single colour.
class Patience {
public:
    // The count rises before the comparison, so 5000 rounds pass and the 5001st raises the error.
    // Each loop has its own object and thus its own allowance.
    void Spend() {
        constexpr int MostRounds = 5000;
        if (++m_Rounds > MostRounds) throw std::runtime_error("The board does not settle");
    }

private:
    int m_Rounds = 0;
};

} // namespace

void TurnRunner::Start(const StageData& stage, std::span<const SupportItemId> startItems, bool isChallenge) {
    m_Controller.Create(stage);
    m_Controller.ApplyDifficulty(stage.difficultyLevel(), isChallenge);
    // The start items are only queued here. Begin places them, once the board exists and its
    // difficulty is set.
    for (const SupportItemId item : startItems) m_Puzzle.reserveUseItemList.push_back(m_Controller.DrawItemType(item));
    m_Controller.Save();
    Begin();
}

bool TurnRunner::Resume() {
    // A failed load returns before Begin, so the state, the sweeps and the flights of this runner
    // stay as they were.
    if (!m_Controller.Load()) return false;
    Begin();
    return true;
}

void TurnRunner::Begin() {
    // Sweeps and flights of an earlier stage refer to pieces of its board, so they must go before
    // the first pass of the new one.
    m_Sweeps.clear();
    m_Flights.clear();
    m_State = StageState::Playing;
    m_Puzzle.endTutorial = true;
    m_Controller.Hint();
    // On a board without a move, a player's first useless drag would bring the turn end and its shuffle.
    if (PlaceWaitingItems() || !m_Controller.CheckEnableAction()) EndTurn();
}

std::vector<Move> TurnRunner::LegalMoves() const {
    std::vector<Move> moves;
    moves.reserve(m_Puzzle.hintDataList().size());
    for (const HintData& hint : m_Puzzle.hintDataList()) moves.push_back(Move::Of(hint));
    return moves;
}

// A refused move returns false before any pass and without ending the turn. A move that is carried
// out but achieves nothing also returns false, yet the turn end still runs.
bool TurnRunner::Play(Move move) {
    if (m_State != StageState::Playing || !m_Puzzle.pieceList.CheckInnerArea(move.cell)) return false;
    const PiecePtr piece = m_Controller.GetPiece(move.cell, PieceLayer::Piece);
    if (piece->isEmpty()) return false;
    if (move.isTap())
        m_Controller.Select(*piece);
    else if (!m_Controller.Swap({piece, move.step, move.cell}))
        return false;

    // Marks the pieces in both cells as shown where they stand; otherwise ReportFalls would take
    // them for pieces still on their way. A drag from (2, 3) by (1, 0) covers (2, 3) and (3, 3); a
    // tap names the same cell twice, which does no harm.
    const auto showSwap = [&] {
        for (const PiecePosition cell : {move.cell, move.cell + move.step})
            m_Puzzle.pieceList.PieceAt(cell).nowViewPosition = cell;
    };
    showSwap();
    const bool acted = RunPass();
    // After a pass without effect the two pieces may have changed places back, so their shown
    // positions are matched to the board once more.
    if (!acted) showSwap();
    // Settle makes at least one report and one more pass, so it is entered only when something is
    // pending.
    if (m_Controller.CheckPending()) Settle();
    EndTurn();
    return acted;
}

bool TurnRunner::UseSupportItem(PieceType item, PiecePosition cell) {
    // Stuck is accepted as well as Playing, since a tool or a shuffle can open up a board that
    // offers no move.
    if (m_State != StageState::Playing && m_State != StageState::Stuck) return false;
    if (item == PieceType::Shuffle) {
        Shuffle();
    } else {
        if (!m_Controller.SelectSupportItem(item, cell)) return false;
        RunPass();
        Settle();
    }
    EndTurn();
    return true;
}

// Does not ask for a particular state; EndTurn works out the new one from the board and the moves
// that are now left.
void TurnRunner::Continue(const ContinueData& continueData) {
    m_Controller.Continue(continueData);
    ShowPlacedItems();
    EndTurn();
}

void TurnRunner::PlayClear(std::optional<int> skipAfterCycles) {
    // A reference, so counting a cycle also changes what refills draw from: once the count is
    // above 0, PuzzleUtil uses the full set of standard kinds.
    int& cycle = m_Puzzle.afterClearGenerateCount;
    const int skippedFrom = skipAfterCycles.value_or(std::numeric_limits<int>::max());
    m_Controller.GenerateClearItem();
    // The pass is the loop condition, so the body runs only after a pass that did something or
    // left something pending. If the count starts at 0 and the skip is 2, cycle 0 settles fully,
    // cycle 1 gets a single report, and from cycle 2 on the board settles without the view.
    for (Patience patience; m_Controller.ResolveAllItem(); patience.Spend(), ++cycle) {
        if (cycle >= skippedFrom) {
            m_Controller.SettleWithoutView();
            continue;
        }
        TakeRecords();
        m_Controller.Fall();
        // The skip comes in the middle of a cycle, with whatever is under way.
        if (cycle + 1 == skippedFrom)
            Report();
        else
            Settle();
    }
    m_Controller.FallEndAll();
}

// Each round starts from fresh hints, because placed items and shuffles change the board. The
// clear is tested before moves and turns, so a player who reaches the targets with the last move
// wins.
void TurnRunner::EndTurn() {
    bool shuffleHelps = true;
    for (Patience patience;; patience.Spend()) {
        m_Controller.Hint();
        m_Puzzle.ResetTurnTarget();
        if (PlaceWaitingItems()) continue;
        if (m_Controller.CheckClear()) {
            m_Puzzle.SetClear();
            m_State = StageState::Cleared;
            return;
        }
        if (m_Controller.CheckEnableAction() || !shuffleHelps) break;
        // Once a shuffle reports that it achieved nothing, the next round leaves the loop instead
        // of shuffling again, and the state becomes Stuck if moves are left.
        shuffleHelps = Shuffle();
    }
    // Cleared and Failed both return before Save, so this method saves only a stage that is
    // Playing or Stuck.
    if (m_Puzzle.turnCount < 1) {
        m_State = StageState::Failed;
        return;
    }
    m_State = m_Controller.CheckEnableAction() ? StageState::Playing : StageState::Stuck;
    m_Controller.Save();
}

bool TurnRunner::PlaceWaitingItems() {
    bool placed = false;
    // The lists are handled one after the other, and the board settles in between, so the second
    // list is placed on a board at rest.
    for (std::vector<PieceType>* waiting : {&m_Puzzle.reserveUseItemList, &m_Puzzle.reserveStreakItemList}) {
        if (!m_Controller.PlaceWaitingItems(*waiting)) continue;
        ShowPlacedItems();
        placed = true;
    }
    return placed;
}

/// False when the shuffle left no move and there was no room for an item either.
bool TurnRunner::Shuffle() {
    m_Controller.Shuffle();
    m_Controller.Hint();
    if (m_Controller.CheckEnableAction()) {
        Settle();
        return true;
    }
    // ShowPlacedItems runs even if no item found room, because it also settles the board that the
    // shuffle has changed.
    const bool placed = m_Controller.CreateRandomBonusItem();
    ShowPlacedItems();
    return placed;
}

void TurnRunner::ShowPlacedItems() {
    // A piece that gave way to a placed item counts as erased, just as if it had been cleared in
    // play.
    for (const PieceType replaced : m_Puzzle.bonusItemData.replacedTypeList) m_Puzzle.AddEraseCountDic(replaced);
    Settle();
}

void TurnRunner::Settle() {
    Patience patience;
    // The report comes first, so that the pass after it finds pieces landed and sweeps or missiles
    // ended wherever they were due.
    do {
        patience.Spend();
        Report();
        RunPass();
    } while (m_Controller.CheckPending());
}

bool TurnRunner::RunPass() {
    const bool acted = m_Controller.Resolve();
    TakeRecords();
    m_Controller.Fall();
    // The controller has given up these missiles, so their targets must be forgotten too, or the
    // map would keep entries that no later report visits.
    for (const MissileData& dropped : m_Controller.DropAimlessMissiles()) m_Flights.erase(dropped.id);
    return acted;
}

/// The next pass empties the record of activations, and a sweep that is missed there would never end.
void TurnRunner::TakeRecords() {
    for (ItemExecuteTurnData& step : m_Puzzle.itemExecuteTurnDataList)
        for (ItemExecuteData& activation : step.itemExecuteDataList)
            if (activation.rainbowTargetPieceType != PieceType::Empty) m_Sweeps.push_back({std::move(activation)});
    m_Puzzle.ResetItemExecuteTurn();
}

void TurnRunner::Report() {
    ReportFalls();
    ReportGenerators();
    ReportSweeps();
    ReportMissiles();
    // Ending a sweep or a missile may record new activations. They are collected last, since
    // adding to m_Sweeps while ReportSweeps walks through it would invalidate its iteration.
    TakeRecords();
}

void TurnRunner::ReportFalls() {
    bool columnLands = true;
    for (const PiecePosition cell : m_Puzzle.pieceList.cells()) {
        // One draw decides for the whole column. This relies on the scan going through the cells
        // column by column, beginning at y = 0.
        if (cell.y == 0) columnLands = IsDue();
        if (!columnLands) continue;
        for (const PieceLayer layer : {PieceLayer::Piece, PieceLayer::Hold}) {
            IPiece& piece = *m_Puzzle.pieceList.Get(cell)[layer];
            // A piece that is shown in its own cell and does not move has nothing to report;
            // telling the controller again would end the same fall twice.
            if (piece.isEmpty() || (piece.nowViewPosition == cell && !piece.isMoving())) continue;
            // A sweep holds the pieces that it has reserved where they are, and those behind them.
            if (piece.reserveRainbow() || !piece.rainbowPausePosition.CheckEmpty()) continue;
            piece.nowViewPosition = cell;
            piece.pauseFall = false;
            if (piece.swapAbovePosition.CheckEmpty())
                m_Controller.FallEnd(piece);
            else
                m_Controller.MoveAboveEnd(piece);
        }
    }
}

void TurnRunner::ReportGenerators() {
    m_Puzzle.pieceList.ForEachPiece([this](IPiece& piece) {
        if (piece.pieceType() != PieceType::Generator) return;
        GeneratorPiece& generator = *piece.As<GeneratorPiece>();
        // IsDue is asked only when a generator has recoloured pieces waiting, so idle generators
        // do not use up draws of the staggered timing.
        if (generator.generatePieceList().empty() || !IsDue()) return;
        for (const PiecePtr& recoloured : generator.generatePieceList()) recoloured->SetTypeChanging(false);
        generator.ResetGeneratePieceList();
        generator.CheckCompleted(m_Puzzle);
    });
}

/// Sweeps that overlap in time end together.
void TurnRunner::ReportSweeps() {
    for (Sweep& sweep : m_Sweeps) {
        if (sweep.reachedAll) continue;
        // Repeated at every report until the sweep has reached all, so pieces of its colour that
        // arrive in the meantime are reserved as well.
        ReachPieces(sweep.activation.rainbowTargetPieceType);
        sweep.reachedAll = IsDue();
    }
    // One unfinished sweep holds back all the others. Only when each has reached its pieces are
    // they resolved, in the order in which they were collected.
    if (m_Sweeps.empty() || !std::ranges::all_of(m_Sweeps, &Sweep::reachedAll)) return;
    for (const Sweep& sweep : m_Sweeps) m_Controller.ResolveRainbow(sweep.activation);
    m_Sweeps.clear();
}

void TurnRunner::ReachPieces(PieceType sweptType) {
    for (const PiecePosition cell : m_Puzzle.pieceList.cells()) {
        if (m_Puzzle.pieceList.PieceAt(cell).pieceType() != sweptType) continue;
        const PiecePtr piece = m_Controller.GetPiece(cell, PieceLayer::Piece);
        if (!piece->reserveRainbow()) m_Controller.AddReserveRainbow(*piece);
    }
}

void TurnRunner::ReportMissiles() {
    // Walks over a copy, because hitting a target may change the list of reserved missiles.
    for (const MissileData& missile : std::vector(m_Puzzle.reserveMissileList)) {
        // An entry that exists is left alone, so a missile keeps its target from one report to the
        // next.
        MissileTarget& flight = m_Flights.try_emplace(missile.id, MissileTarget{missile}).first->second;
        if (!Aim(flight) || !IsDue()) continue;
        m_Controller.EraseMissileTarget(flight);
        m_Flights.erase(missile.id);
    }
}

/// Gives the missile a target unless it has one that is still worth hitting; false when there is none.
bool TurnRunner::Aim(MissileTarget& flight) {
    if (!flight.missileData.IsPlain()) {
        if (flight.targetPosition.CheckEmpty())
            flight.targetPosition = m_Controller.GetCombineMissileTarget(flight.missileData);
        return true;
    }
    const bool postNotNeeded = flight.targetPiece->pieceType() == PieceType::Post &&
                               !PuzzleItemDamageResolver::CheckEnablePostTarget(m_Puzzle);
    if (flight.targetPiece->erased() || postNotNeeded)
        flight.targetPiece = m_Controller.GetMissileTarget(flight.missileData);
    return !flight.targetPiece->isEmpty();
}

} // namespace Orlep::Puzzle
