#pragma once

#include "game/Puzzle/Board/PuzzleData.h"

namespace Orlep::Puzzle {

class PuzzleUtil;

/// Chooses the kind that a cell spawns.
class PieceSpawner {
public:
    PieceSpawner(PuzzleData& puzzleData, PuzzleUtil& util) : m_Puzzle(puzzleData), m_Util(util) {}

    /// The next queued kind, or else one by the cell's spawn list; a cell without a list gives a standard kind.
    PieceType ChooseFor(PiecePosition feedCell);

private:
    using Kinds = std::vector<PieceType>;

    Kinds CreateGenerateList(const GenerateData& definition) const;
    bool CheckEveryColour(const Kinds& kinds) const;
    PieceType GenerateRandom(Kinds kinds);
    PieceType GenerateHalf(const Kinds& kinds);
    PieceType GenerateTarget(const Kinds& kinds);

    PuzzleData& m_Puzzle;
    PuzzleUtil& m_Util;
};

} // namespace Orlep::Puzzle
