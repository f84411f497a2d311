#pragma once

#include "game/Puzzle/Rules/PuzzleController.h"

#include <optional>

namespace Orlep::Puzzle {

/// A drag of the piece in a cell by one step, or with no step a tap on it.
struct Move {
    PiecePosition cell;
    PiecePosition step;

    static Move Of(const HintData& hint) { return {hint.movePiece->endPosition, hint.moveVector}; }
    bool isTap() const { return step.IsZero(); }
    bool operator==(const Move&) const = default;
};

enum class StageState {
    Playing,
    Cleared,
    /// Out of moves; a continue resumes play.
    Failed,
    /// Moves are left, but not even a shuffle finds one: only a support item can help.
    Stuck,
};

/// Plays a stage without a window. It drives the controller in the order of the puzzle page and makes the reports
/// that the views would make, so each operation returns with the board settled and the turn ended. A board that
/// never settles raises std::runtime_error.
class TurnRunner {
public:
    explicit TurnRunner(PuzzleController& controller)
        : m_Controller(controller), m_Puzzle(controller.GetPuzzleData()) {}

    /// From now on the reports come late and in a random order, as they do on screen: columns land one by one, and
    /// sweeps and missiles last several passes. Without this, everything is reported after each pass.
    void Stagger(std::uint64_t seed) { m_Timing.emplace(seed); }

    void Start(const StageData& stage, std::span<const SupportItemId> startItems = {}, bool isChallenge = false);
    /// Starts from the suspend file; false when it cannot be loaded.
    bool Resume();

    StageState state() const { return m_State; }
    /// Every move that would achieve something, best first. An item can also be dragged instead of tapped.
    std::vector<Move> LegalMoves() const;

    /// True when the move acted, and so was charged.
    bool Play(Move move);
    /// False when the item cannot act on the cell. The shuffle needs none.
    bool UseSupportItem(PieceType item, PiecePosition cell = {});
    void Continue(const ContinueData& continueData);
    /// Turns the moves left in a cleared stage into items, and all items into coins. With a number, the player skips
    /// the show after that many cycles.
    void PlayClear(std::optional<int> skipAfterCycles = std::nullopt);

private:
    struct Sweep {
        ItemExecuteData activation;
        bool reachedAll = false;
    };

    void Begin();
    void EndTurn();
    bool PlaceWaitingItems();
    bool Shuffle();
    void ShowPlacedItems();

    void Settle();
    bool RunPass();
    void TakeRecords();
    void Report();
    void ReportFalls();
    void ReportSweeps();
    void ReportMissiles();
    void ReportGenerators();
    void ReachPieces(PieceType sweptType);
    bool Aim(MissileTarget& flight);
    /// Whether a report comes now rather than after a later pass.
    bool IsDue() { return !m_Timing || m_Timing->Range(0, 2) == 0; }

    PuzzleController& m_Controller;
    PuzzleData& m_Puzzle;
    StageState m_State = StageState::Stuck;
    std::optional<Engine::Random> m_Timing;
    std::vector<Sweep> m_Sweeps;
    std::map<PieceId, MissileTarget> m_Flights;
};

} // namespace Orlep::Puzzle
