#pragma once

#include "game/Data/SelectPieceData.h"
#include "game/Puzzle/Board/PieceData.h"

namespace Corvane {
class ILogger;
}

namespace Engine {
class Random;
}

namespace Orlep::Editor {

/// Puts the palette's pieces on a board. The clicked cell is the lower-left corner of the footprint, and only the
/// piece's own layer is touched.
class PiecePlacement {
public:
    PiecePlacement(Puzzle::PieceData& board, Engine::Random& random, Corvane::ILogger& logger)
        : m_Board(board), m_Random(random), m_Logger(logger) {}

    /// Clears the footprint, with every block that reaches into it, and then places the piece unless it is Empty.
    void Set(PiecePosition cell, const SelectPieceData& data);

private:
    void Erase(PiecePosition cell, PieceLayer layer);
    void Put(PiecePosition cell, const SelectPieceData& data);
    void PutBlock(PiecePosition corner, SelectPieceData data);
    void LogGroup(PiecePosition cell, const SelectPieceData& data) const;
    void CollectGroup(PiecePosition cell, const SelectPieceData& data, std::vector<PiecePosition>& group) const;

    Puzzle::PieceData& m_Board;
    Engine::Random& m_Random;
    Corvane::ILogger& m_Logger;
};

} // namespace Orlep::Editor
