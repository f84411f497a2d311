#include "game/Puzzle/Stage/RandomFill.h"

#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Rules/PieceMatcher.h"

#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

// One late cell that no kind fits would otherwise try every filling of the cells before it.
constexpr int MostStepsBack = 100'000;

struct FillCell {
    PiecePosition position;
    bool hasCandidates = false;
    /// The kinds still to try, the next one last.
    std::vector<PieceType> candidates;
};

class RandomFill {
public:
    RandomFill(PuzzleData& puzzleData, const PieceData& source) : m_Puzzle(puzzleData) {
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                if (!source[x][y].blank() && source[x][y].TypeOf(PieceLayer::Piece) == PieceType::Random)
                    m_Cells.push_back({{x, y}});
    }

    void Run() {
        int stepsBack = 0;
        // Failure in the first cell throws at once, as no earlier choice is left to change; an
        // empty generate list ends there too. Steps back are counted over the whole run, not for
        // each cell.
        for (std::size_t i = 0; i < m_Cells.size();) {
            if (TryNextKind(m_Cells[i]))
                ++i;
            else if (i > 0 && ++stepsBack <= MostStepsBack)
                --i;
            else
                throw std::runtime_error("盤面が生成出来ません");
        }
        // Without this pass all cells of one kind would go on sharing a single piece object.
        for (const FillCell& cell : m_Cells) {
            PiecePtr& slot = SlotOf(cell.position);
            slot = m_Puzzle.Admit(PieceFactory::Create(slot->pieceType()), cell.position);
        }
    }

private:
    bool TryNextKind(FillCell& cell) {
        if (!cell.hasCandidates) BuildCandidateList(cell);
        // The flag stays true while the last candidate is on the board, although the list is then
        // empty. On a step back the cell therefore fails instead of building its list again.
        // Failing clears the flag, so the next visit from the front builds a list that fits the
        // changed cells before it.
        cell.hasCandidates = !cell.candidates.empty();
        if (!cell.hasCandidates) return false;
        PlaceStandIn(cell.position, cell.candidates.back());
        cell.candidates.pop_back();
        return true;
    }

    void BuildCandidateList(FillCell& cell) {
        cell.candidates.reserve(m_Puzzle.generatePieceList.size());
        for (const PieceType type : m_Puzzle.generatePieceList) {
            PlaceStandIn(cell.position, type);
            if (!PieceMatcher::CheckSingle(m_Puzzle, cell.position)) cell.candidates.push_back(type);
        }
        m_Puzzle.random().Shuffle(cell.candidates);
    }

    /// While the search lasts, all cells of one kind share one piece.
    void PlaceStandIn(PiecePosition cell, PieceType type) {
        PiecePtr& standIn = m_StandIns[type];
        if (!standIn) standIn = PieceFactory::Create(type);
        SlotOf(cell) = standIn;
    }

    PiecePtr& SlotOf(PiecePosition cell) { return m_Puzzle.pieceList.Get(cell)[PieceLayer::Piece]; }

    PuzzleData& m_Puzzle;
    std::vector<FillCell> m_Cells;
    std::map<PieceType, PiecePtr> m_StandIns;
};

} // namespace

void FillRandomCells(PuzzleData& puzzleData, const PieceData& source) {
    RandomFill(puzzleData, source).Run();
}

} // namespace Orlep::Puzzle
