/*
 * Judges whether a loadable stage is also fit to ship. CheckFitToShip returns the loading faults
 * alone if there are any, because ShipCheck relies on a stage without them. ShipCheck does its
 * work in the constructor: it compares the stage data with fixed rules, then has the real rules
 * refill a bare board and set up trial starts. Faults gather in the base class, and a check breaks
 * off early where its next test would rest on something already found wrong.
 */
#include "game/Puzzle/Stage/StageValidator.h"

#include "game/Puzzle/Board/CellSet.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Rules/HeadlessPuzzle.h"
#include "game/Puzzle/Rules/MatchShapes.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"
#include "game/Puzzle/Stage/BoardPieces.h"
#include "game/Puzzle/Stage/FaultList.h"
#include "game/Puzzle/Stage/GimmickLimits.h"

#include <algorithm>
#include <limits>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;

// A challenge takes away up to three.
constexpr int FewestMoves = 4;
constexpr std::size_t FewestColours = 3;
constexpr std::size_t TargetSlots = 4;
constexpr int HighestGroupNumber = 30;
/// How many fillings of the Random cells must all start well.
constexpr int TrialBoards = 16;
// Stands for a supply without limit: every target count is at most this, so the comparison in
// CheckTarget passes.
constexpr int Endless = std::numeric_limits<int>::max();

bool IsCurtainId(const std::string& id) {
    return id.size() == 1 && id[0] >= 'A' && id[0] <= 'Z';
}

// Text that is no number becomes 0 and fails the range. The comparison with to_string demands the
// plain spelling, so "7" is accepted but "07" is not.
bool IsGroupNumber(const std::string& id) {
    const int number = Engine::ParseInt(id).value_or(0);
    return number >= 1 && number <= HighestGroupNumber && id == std::to_string(number);
}

/// The rules beyond being loadable, for a stage that is.
class ShipCheck : public FaultList {
public:
    // Keeps references to the stage and its board, so the stage must outlive the check. The list
    // of pieces is gathered once, in scan order, and CheckBlock and CheckGroup depend on that
    // order.
    explicit ShipCheck(const StageData& stage)
        : m_Stage(stage), m_Board(stage.pieceData()), m_Pieces(PiecesOn(m_Board)) {
        CheckTerms();
        CheckTargets();
        for (const PiecePosition cell : m_Board.cells()) CheckCell(cell);
        for (const PlacedPiece& placed : m_Pieces) CheckPiece(placed);
        CheckRefills();
        CheckStart();
    }

private:
    void CheckTerms() {
        Require(m_Stage.difficultyLevel() != DifficultyLevel::Empty, "the stage has no difficulty");
        Require(m_Stage.turnCount() >= FewestMoves, "a stage has at least {0} moves, not {1}", FewestMoves,
                m_Stage.turnCount());
        const std::vector<PieceType>& kinds = m_Stage.generatePieceList();
        // The set drops repeats: Piece01, Piece02, Piece03, Piece03 gives 3 different kinds out of
        // 4 entries. That is enough colours, but the sizes differ and the rule is broken.
        const std::set<PieceType> different(kinds.begin(), kinds.end());
        Require(different.size() >= FewestColours && different.size() == kinds.size(),
                "the generate list has 3 to 6 different kinds");
    }

    void CheckTargets() {
        const std::span<const StageTarget> targets = m_Stage.stageTargetList();
        Require(targets.size() == TargetSlots, "a stage has {0} target slots, not {1}", TargetSlots, targets.size());
        // Used, used, free, free passes; used, free, used, free does not.
        Require(std::ranges::is_partitioned(targets, &StageTarget::IsUsed), "the used target slots come first");
        for (const StageTarget& target : targets) {
            if (target.IsUsed())
                CheckTarget(target);
            else
                Require(target == StageTarget{Empty, 0}, "a free target slot is (Empty, 0)");
        }

        const bool hasTarget = std::ranges::any_of(targets, &StageTarget::IsUsed);
        // Bonus stages turn the rule round: they must have no target, but need a source of coins
        // instead.
        if (m_Stage.difficultyLevel() != DifficultyLevel::Bonus) {
            Require(hasTarget, "the stage has no target");
            return;
        }
        Require(!hasTarget, "a bonus stage has no targets");
        Require(SupplyOf(BonusCoin) > 0, "a bonus stage holds or spawns BonusCoin");
    }

    void CheckTarget(StageTarget target) {
        const auto [type, count] = target;
        // The supply says nothing useful about a kind that cannot be a target, so its other rules
        // are skipped.
        if (!Require(CanBeTarget(type), "{0} cannot be a target", type)) return;
        Require(std::ranges::count(m_Stage.stageTargetList(), type, &StageTarget::pieceType) == 1,
                "{0} is a target twice", type);
        Require(count >= 1, "the target {0} needs a count from 1 up", type);
        const int supply = SupplyOf(type);
        // With 10 pieces of a kind on the board and no source of more, a target of 12 is a fault
        // and a target of 10 is not.
        Require(count <= supply, "the target asks for {0} of {1}, but the stage supplies {2}", count, type, supply);
    }

    /// A fence supplies no grass: it raises the target by as much as it adds.
    int SupplyOf(PieceType type) const {
        // The supply is endless if refills, a spawn list or a generator of that kind bring more,
        // and for posts as soon as one stands on the board. Only without such a source are the
        // pieces counted.
        if (IsGenerated(type)) return Endless;
        for (const PiecePosition cell : m_Board.cells())
            if (m_Board.Get(cell).generateData().Contains(type)) return Endless;
        int supply = 0;
        for (const auto& [cell, layer, piece] : m_Pieces) {
            if (piece->pieceType() == Generator ? piece->subType() == type : piece->pieceType() == Post && type == Post)
                return Endless;
            // Children are left out so that a block counts once, through its parent: a block of 2
            // by 2 cells adds 1, not 4.
            if (piece->pieceClass().family != PieceFamily::Child && piece->targetType() == type) ++supply;
        }
        return supply;
    }

    void CheckCell(PiecePosition position) {
        const PieceHeightData& cell = m_Board.Get(position);
        // A hole has no pieces for the layer rules below to judge, so spawning is all that is
        // checked there.
        if (cell.blank()) {
            RequireAt(position, !cell.IsGeneratePoint(), "a hole spawns nothing");
            return;
        }
        CheckSpawnList(position, cell.generateData());
        const IPiece& piece = cell.piece();
        // The rules for the layers look at the Piece slot of the same cell, so every fault is
        // reported where the editor would have to change something.
        if (cell.Holds(PieceLayer::Hold))
            RequireAt(position, !piece.isEmpty() && piece.pieceClass().movable,
                      "ice and rope lie only over movable pieces");
        if (cell.Holds(PieceLayer::Barrier))
            RequireAt(position, !piece.isEmpty(), "the Piece slot under a wall or curtain is not free");
        if (cell.Holds(PieceLayer::Hide))
            RequireAt(position, !NeverLeaves(piece.pieceType()), "grass does not lie under a post or generator");
        if (cell.Holds(PieceLayer::Treasure))
            RequireAt(position, cell.TypeOf(PieceLayer::Hide) == Grass, "a treasure has grass on every cell");
    }

    void CheckSpawnList(PiecePosition cell, const GenerateData& spawn) {
        for (const PieceType type : spawn.pieceList) {
            RequireAt(cell, PuzzleUtil::GetGenerateTypeFromPieceType(type) != GenerateType::Empty,
                      "{0} is not for spawn lists", type);
            // Either could feed a cascade for ever.
            if (IsStandard(type))
                RequireAt(cell, spawn.Contains(Random), "a spawn list with a standard kind also holds Random");
            // Kinds that do not leave at the bottom need neither a target nor a free way, so the
            // rest concerns only those that do.
            if (!LeavesAtBottom(type)) continue;
            RequireAt(cell, std::ranges::count(m_Stage.stageTargetList(), type, &StageTarget::pieceType) > 0,
                      "{0} spawns only as a target", type);
            CheckWayDown(cell, type);
        }
    }

    void CheckPiece(const PlacedPiece& placed) {
        const IPiece& piece = *placed.piece;
        const PieceType type = piece.pieceType();
        // A Random cell is a placeholder that gets its kind when the board is created, so hit
        // points and colours do not apply to it yet.
        if (type == Random) {
            RequireAt(placed.cell, placed.layer == PieceLayer::Piece, "Random belongs in the Piece layer");
            return;
        }
        const GimmickLimits* found = GimmickLimits::Find(type);
        // A kind without an entry of its own is held to the default limits, not exempted from
        // them.
        const GimmickLimits limits = found ? *found : GimmickLimits{type};
        RequireAt(placed.cell, piece.hp() >= limits.minHp && piece.hp() <= limits.maxHp,
                  "{0} has {1} to {2} hit points, not {3}", type, limits.minHp, limits.maxHp, piece.hp());
        RequireAt(placed.cell, limits.AllowsColour(piece.subType()), "{0} cannot have the sub type {1}", type,
                  piece.subType());
        // A coloured obstacle may use only colours that refills can bring. A generator is
        // excepted, because it makes its colour itself.
        if (IsStandard(piece.subType()) && type != Generator)
            RequireAt(placed.cell, IsGenerated(piece.subType()), "the colour {0} is not in the generate list",
                      piece.subType());
        if (type == MixAllParent || type == LanternParent)
            RequireAt(placed.cell,
                      std::ranges::all_of(BlockColours, [this](PieceType colour) { return IsGenerated(colour); }),
                      "{0} needs Piece01 to Piece04 in the generate list", type);
        // The same test as for spawn lists, here from the cell in which the piece starts.
        if (LeavesAtBottom(type)) CheckWayDown(placed.cell, type);
        if (piece.pieceClass().family == PieceFamily::Parent) CheckBlock(placed, limits.size);
        if (piece.pieceClass().family == PieceFamily::Connected) CheckGroup(placed);
    }

    void CheckWayDown(PiecePosition start, PieceType type) {
        const int lowest = m_Board.GetLowestCell(start.x).y;
        bool open = true;
        // Checks the cells below the start, from the lowest one up. With the start at y = 5 and
        // the lowest cell at 0, these are 0 to 4. A hole must let pieces through, and any other
        // cell must not hold a piece that never leaves. If the piece starts in the lowest cell the
        // loop is empty, and only the first rule below is broken.
        for (PiecePosition cell{start.x, lowest}; cell.y < start.y; ++cell.y)
            open = open && (m_Board.Get(cell).blank() ? m_Board.CheckThroughPoint(cell.x, cell.y)
                                                      : !NeverLeaves(m_Board.PieceAt(cell).pieceType()));
        RequireAt(start, start.y > lowest, "{0} starts above the lowest cell of its column", type);
        RequireAt(start, open, "{0} needs a way down to the lowest cell of its column", type);
    }

    void CheckBlock(const PlacedPiece& parent, PiecePosition size) {
        const PieceType type = parent.piece->pieceType();
        // The size of a treasure depends on its image, not on its kind, so it replaces the size
        // from the limits. Without a known shape there is nothing to compare the cells with.
        if (const auto* treasure = parent.piece->As<TreasureParentPiece>()) {
            const TreasureShape* shape = TreasureShape::Find(treasure->imageName());
            if (!RequireAt(parent.cell, shape != nullptr, "there is no treasure \"{0}\"", treasure->imageName()))
                return;
            size = shape->size;
        }
        std::vector<PiecePosition> cells;
        for (const PlacedPiece& other : m_Pieces) {
            // The order of the families matters: those before Parent have no parent id, so they
            // must be ruled out before ParentIdOf casts the piece.
            if (other.piece->pieceClass().family < PieceFamily::Parent || ParentIdOf(other) != ParentIdOf(parent))
                continue;
            // Besides the parent itself, only children of the matching kind may carry its id.
            // Anything else means that a second block uses the id, and the cells found so far
            // would mix the two.
            if (other.piece != parent.piece && !RequireAt(other.cell, other.piece->pieceType() == ChildTypeOf(type),
                                                          "two blocks share the id \"{0}\"", ParentIdOf(parent)))
                return;
            cells.push_back(other.cell);
        }
        RequireAt(parent.cell, IsRectangle(cells, parent.cell, size),
                  "{0} covers {1} by {2} cells and no hole, from its lower left", type, size.x, size.y);
    }

    /// Each group is checked at its first cell.
    void CheckGroup(const PlacedPiece& placed) {
        const IPiece& piece = *placed.piece;
        const std::string& id = ParentIdOf(placed);
        std::vector<PiecePosition> cells;
        bool uniform = true;
        for (const PlacedPiece& other : m_Pieces) {
            if (other.piece->pieceType() != piece.pieceType() || ParentIdOf(other) != id) continue;
            cells.push_back(other.cell);
            uniform = uniform && other.piece->hp() == piece.hp() && other.piece->subType() == piece.subType();
        }
        // The list holds at least the piece itself, so front is valid. Every piece of the group
        // gets this far, but only the first in scan order goes on, and a group's faults are
        // reported once.
        if (cells.front() != placed.cell) return;

        if (piece.pieceType() == Curtain) {
            RequireAt(placed.cell, IsCurtainId(id), "a curtain's id is a letter from A to Z, not \"{0}\"", id);
            // The size comes from the first and last cell in scan order: from (2, 1) to (4, 3) it
            // is (3, 3), so the curtain must have exactly 9 cells. A gap or a cell outside makes
            // the lists differ.
            RequireAt(placed.cell,
                      uniform && IsRectangle(cells, placed.cell, cells.back() - placed.cell + PiecePosition{1, 1}),
                      "the curtain \"{0}\" is a full rectangle with one colour and one count", id);
            return;
        }
        std::size_t joined = 0;
        // Counts the cells of the group that can be reached from its first one. Five cells in two
        // parts of 3 and 2 give 3, which is not 5. The binary search needs the cells sorted, which
        // the scan order provides.
        WalkRegion(
            m_Board, placed.cell, [&](PiecePosition cell) { return std::ranges::binary_search(cells, cell); },
            [&](PiecePosition) { ++joined; });
        RequireAt(placed.cell, IsGroupNumber(id), "the id of {0} is a number from 1 to {1}, not \"{2}\"",
                  piece.pieceType(), HighestGroupNumber, id);
        RequireAt(placed.cell, joined == cells.size(), "the cells of {0} \"{1}\" are joined by their edges",
                  piece.pieceType(), id);
    }

    /// Whether the cells, in scan order, are exactly that rectangle.
    static bool IsRectangle(const std::vector<PiecePosition>& cells, PiecePosition corner, PiecePosition size) {
        std::vector<PiecePosition> rectangle;
        // The comparison is also one of order, so CellRange has to go through the cells in the
        // same order as the board scan.
        for (const PiecePosition cell : CellRange(corner, size)) rectangle.push_back(cell);
        return cells == rectangle;
    }

    /// Lets the real rules refill the board once all that can go has gone. A cell that starts free or with an
    /// obstacle may be meant to stay empty; one that starts with a piece to play with is not.
    void CheckRefills() {
        PieceData bare(m_Board.size());
        for (const PiecePosition cell : m_Board.cells()) {
            bare.Get(cell).CopyPieceData(m_Board.Get(cell));
            // Pieces that never leave go on blocking falls when everything else is gone. One
            // default post stands in for each of them, since only the blocking matters here.
            if (NeverLeaves(m_Board.PieceAt(cell).pieceType()))
                bare.Get(cell)[PieceLayer::Piece] = PieceFactory::CreateDefault(Post);
        }
        HeadlessPuzzle game(0);
        game.controller().Create(bare);
        // The condition does all the work: pieces fall and refill until nothing moves. No pass
        // resolves matches in between, so cells that have filled up stay full.
        while (game.controller().Fall()) {
        }
        for (const auto& [cell, layer, piece] : m_Pieces)
            if (piece->isStandard() || piece->pieceType() == Random)
                RequireAt(cell, !game.data().pieceList.PieceAt(cell).isEmpty(),
                          "nothing refills the cell: it needs a spawn cell, a diagonal feed or a way through the holes "
                          "above");
    }

    void CheckStart() {
        HeadlessPuzzle game(0);
        for (int trial = 0; trial < TrialBoards; ++trial) {
            try {
                // Each trial creates the stage anew. A stage whose Random cells cannot be filled
                // raises an error here, which becomes a fault of the stage rather than ending the
                // check.
                game.controller().Create(m_Stage);
            } catch (const std::runtime_error& error) {
                Require(false, "the Random cells cannot be filled: {0}", error.what());
                return;
            }
            // Only the first match is reported, and then the trials end, because further boards
            // would mostly repeat the same fault.
            for (const PiecePosition cell : m_Board.cells())
                if (!RequireAt(cell, MatchShapes::At(game.data(), cell).empty(), "the board starts with a match"))
                    return;
            // The hints are worked out before the controller is asked for a move, in the same
            // order as in TurnRunner::EndTurn.
            game.controller().Hint();
            if (!Require(game.controller().CheckEnableAction(), "the board can start without a move")) return;
        }
    }

    bool IsGenerated(PieceType type) const { return std::ranges::count(m_Stage.generatePieceList(), type) > 0; }

    const StageData& m_Stage;
    const PieceData& m_Board;
    std::vector<PlacedPiece> m_Pieces;
};

} // namespace

// Beyond the standard kinds, a kind needs an entry in GimmickLimits to be a target. Three are
// refused even with one; BonusCoin among them, since a bonus stage asks for a supply of coins
// without a target.
bool CanBeTarget(PieceType type) {
    return IsStandard(type) ||
           (GimmickLimits::Find(type) && type != BonusCoin && type != Generator && type != MixAllParent);
}

StageFaults CheckFitToShip(const StageData& stage) {
    const StageFaults faults = CheckLoadable(stage);
    // The chosen list is copied into the return value before the temporary ShipCheck, which owns
    // one of the two, is destroyed.
    return faults.empty() ? ShipCheck(stage).faults() : faults;
}

} // namespace Orlep::Puzzle
