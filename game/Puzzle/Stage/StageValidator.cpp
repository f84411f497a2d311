/*
 * Checks stages and suspended puzzles against the rules that building and playing a board rely on.
 * Faults are gathered in a list, so that one run can report several, and RequireNone turns the
 * first into an exception. The shape of a board is checked before its cells, since walking the
 * cells needs an even grid, while the terms are checked whatever the board is like. A separate
 * check finds stages in which a single colour would keep falling.
 */
#include "game/Puzzle/Stage/StageValidator.h"

#include "game/Puzzle/Pieces/GroupedPiece.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Stage/BoardPieces.h"
#include "game/Puzzle/Stage/FaultList.h"
#include "game/Puzzle/Stage/GimmickLimits.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

// Leaves room for everything that play can add to a number, or take from it.
constexpr int LargestNumber = 1'000'000;

// Both limits are included: 1,000,000 and -1,000,000 pass, 1,000,001 does not.
bool IsReasonable(int number) {
    return number >= -LargestNumber && number <= LargestNumber;
}

// Random stands for a draw and is no piece that could fall. The layer is asked for last, so
// GetClassType sees only kinds that can be created in play.
bool CanSpawn(PieceType type) {
    return type != PieceType::Random && PieceFactory::CanCreateInPlay(type) &&
           PieceFactory::GetClassType(type).layer == PieceLayer::Piece;
}

// The checks add their faults to one list and mostly go on after a failure. Only where later
// checks would rest on the failed one does a false result stop them.
class LoadableCheck : public FaultList {
public:
    // Limits the magnitude only: 0 and small negative numbers raise no fault.
    void CheckNumber(std::string_view name, int number) {
        Require(IsReasonable(number), "{0} is out of range: {1}", name, number);
    }

    void CheckTerms(DifficultyLevel level, int moves, std::span<const StageTarget> targets,
                    std::span<const PieceType> generateList) {
        Require(IsMember(level), "there is no difficulty {0}", level);
        CheckNumber("the number of moves", moves);
        for (const StageTarget& target : targets) {
            Require(IsMember(target.pieceType), "there is no kind {0}", target.pieceType);
            CheckNumber("a target's count", target.count);
        }
        Require(!generateList.empty(), "the generate list is missing or empty");
        for (const PieceType type : generateList)
            Require(IsStandard(type), "the generate list holds {0}, which is not a standard kind", type);
    }

    void CheckQueue(std::span<const PieceType> queue) {
        for (const PieceType type : queue)
            Require(CanSpawn(type), "{0} is queued, but cannot appear during play", type);
    }

    /// False when the board has no shape that its cells could be checked in.
    bool CheckBoard(const PieceData& board) {
        if (!CheckShape(board)) return false;
        for (const PiecePosition cell : board.cells()) CheckSpawnList(cell, board.Get(cell).generateData());
        // Gathered once for the whole board, in the order that the children are then compared
        // with.
        const std::vector<PlacedPiece> parents = PiecesOn(board, PieceFamily::Parent);
        for (const PlacedPiece& placed : PiecesOn(board)) {
            CheckPiece(placed);
            if (placed.piece->pieceClass().family == PieceFamily::Child) CheckChild(placed, parents);
        }
        return true;
    }

    // The conditions are joined by &&, so only the first broken one is reported. The height comes
    // last because it means something only once all columns share it: columns of 4, 4 and 3 cells
    // are reported as differing, and their height is not judged.
    bool CheckShape(const PieceData& board) {
        const auto [width, height] = board.size();
        const bool even =
            std::ranges::all_of(board, [height](const PieceWidthData& column) { return column.Count() == height; });
        return Require(width > 0, "the board is missing") &&
               Require(width <= PuzzleEntity::maxWidth, "a board has at most {0} columns, not {1}",
                       PuzzleEntity::maxWidth, width) &&
               Require(even, "the columns differ in height") &&
               Require(height >= 1 && height <= PuzzleEntity::maxHeight, "a board has 1 to {0} rows, not {1}",
                       PuzzleEntity::maxHeight, height);
    }

private:
    void CheckSpawnList(PiecePosition cell, const GenerateData& spawn) {
        // Without a list the pattern has no effect here and may be Empty.
        if (spawn.pieceList.empty()) return;
        RequireAt(cell, IsMember(spawn.pattern) && spawn.pattern != GeneratePattern::Empty,
                  "a spawn list needs a pattern");
        RequireAt(cell, std::ranges::count(spawn.pieceList, PieceType::Random) <= 1,
                  "a spawn list holds at most one Random");
        // Random is let through although CanSpawn refuses it, since in a spawn list it stands for
        // a draw from the generate list.
        for (const PieceType type : spawn.pieceList)
            RequireAt(cell, type == PieceType::Random || CanSpawn(type), "{0} cannot spawn", type);
    }

    void CheckPiece(const PlacedPiece& placed) {
        const IPiece& piece = *placed.piece;
        const PieceType type = piece.pieceType();
        // The fill replaces these, so their other values do not matter.
        if (type == PieceType::Random) return;
        RequireAt(placed.cell, PieceFactory::HasClass(type), "{0} is no piece", type);
        RequireAt(placed.cell, placed.layer == piece.layer(), "{0} belongs in the {1} layer, not in {2}", type,
                  piece.layer(), placed.layer);
        RequireAt(placed.cell, IsReasonable(piece.hp()), "the hit points of {0} are out of range: {1}", type,
                  piece.hp());
        // A kind with a colour rule must satisfy that rule. For a kind that has no limits, or
        // whose rule is None, any defined sub type will do.
        const GimmickLimits* limits = GimmickLimits::Find(type);
        const bool coloured = limits && limits->colour != ColourRule::None;
        RequireAt(placed.cell, coloured ? limits->AllowsColour(piece.subType()) : IsMember(piece.subType()),
                  "{0} cannot have the sub type {1}", type, piece.subType());
    }

    // Judges the first parent with the id, because AttachChildren links the child to that one too.
    // If a parent of the wrong type comes first and one of the right type shares its id, the child
    // is still at fault.
    void CheckChild(const PlacedPiece& child, const std::vector<PlacedPiece>& parents) {
        const std::string& id = ParentIdOf(child);
        const PieceType wanted = ParentTypeOf(child.piece->pieceType());
        const auto parent = std::ranges::find(parents, id, ParentIdOf);
        RequireAt(child.cell, parent != parents.end() && parent->piece->pieceType() == wanted,
                  "the first parent with the id \"{0}\" must be a {1}", id, wanted);
    }
};

} // namespace

std::string StageFault::ToString() const {
    // An empty cell marks a fault of the stage as a whole, which is printed without a place.
    return cell.CheckEmpty() ? rule : Describe("cell ({0}): {1}", cell, rule);
}

// Looks at nothing but the shape, so ReadEditorStage can still open a stage whose pieces or terms
// break the other rules.
StageFaults CheckBoardShape(const StageData& stage) {
    LoadableCheck check;
    check.CheckShape(stage.pieceData());
    return check.faults();
}

StageFaults CheckLoadable(const StageData& stage) {
    LoadableCheck check;
    check.CheckBoard(stage.pieceData());
    // Needs its own check: a missing list reads as an empty span, in which CheckTerms finds
    // nothing wrong.
    check.Require(stage.hasTargetList(), "the target list is missing");
    check.CheckTerms(stage.difficultyLevel(), stage.turnCount(), stage.stageTargetList(), stage.generatePieceList());
    return check.faults();
}

StageFaults CheckLoadable(const PuzzleData& puzzle) {
    LoadableCheck check;
    // A stage may hold placeholders, a puzzle in play may not, so the constant false makes a fault
    // of each one found. They are looked for only if the shape was right.
    if (check.CheckBoard(puzzle.pieceList))
        for (const PlacedPiece& placed : PiecesOn(puzzle.pieceList, PieceFamily::Placeholder))
            check.RequireAt(placed.cell, false, "a puzzle in play holds no {0}", placed.piece->pieceType());
    check.CheckTerms(puzzle.difficultyLevel, puzzle.turnCount, puzzle.stageTargetList, puzzle.generatePieceList);
    check.CheckNumber("the stage number", puzzle.stageNum);
    check.CheckNumber("the number of coins", puzzle.coinCount);
    check.CheckQueue(puzzle.reserveGeneratePieceList);
    check.CheckQueue(puzzle.reserveUseItemList);
    check.CheckQueue(puzzle.reserveStreakItemList);
    return check.faults();
}

// Judges the generate list first and then the spawn list of each cell. CheckLoadable does not
// include this check, so a caller that wants it has to ask for it.
StageFaults CheckColoursSettle(const StageData& stage) {
    FaultList check;
    // The top of every column draws from the generate list, unless a spawn list says otherwise.
    const std::vector<PieceType>& generated = stage.generatePieceList();
    // A set, because repeats add no variety: a list naming one kind three times has size 1 and is
    // at fault. An empty list has size 0 and passes here, as CheckLoadable reports it.
    const std::set<PieceType> listed(generated.begin(), generated.end());
    if (listed.size() == 1) {
        check.Require(false, "only {0} can fall, so matches would never end. Let more colours fall", generated.front());
        return check.faults();
    }

    const auto isTarget = [&stage](PieceType type) {
        return std::ranges::any_of(stage.stageTargetList(), [type](const StageTarget& target) {
            return target.IsUsed() && target.pieceType == type;
        });
    };
    const PieceData& board = stage.pieceData();
    for (const PiecePosition cell : board.cells()) {
        const std::vector<PieceType>& spawns = board.Get(cell).generateData().pieceList;
        // Random stands for the generate list, a target stops spawning once the board holds enough, and an obstacle
        // among the pieces that fall ends a run of one colour.
        const auto isOwnColour = [&](PieceType type) { return IsStandard(type) && !isTarget(type); };
        // One entry that is Random, a target or an obstacle is enough to pass the cell. With A and
        // B standard kinds and no targets, [A, A] leaves one colour and is a fault, [A, B] leaves
        // two and passes; if A is a target, [A, A] is skipped.
        if (spawns.empty() || !std::ranges::all_of(spawns, isOwnColour)) continue;
        const std::set<PieceType> colours(spawns.begin(), spawns.end());
        check.RequireAt(cell, colours.size() > 1,
                        "only {0} can fall here, so matches would never end. Add Random or another colour",
                        spawns.front());
    }
    return check.faults();
}

// The message names the first fault only; to show them all, use the list itself.
void RequireNone(const StageFaults& faults) {
    if (!faults.empty()) throw std::runtime_error(faults.front().ToString());
}

} // namespace Orlep::Puzzle
