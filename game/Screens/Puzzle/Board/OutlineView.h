#pragma once

#include "engine/Scene/Component.h"
#include "game/Screens/Common/Screens.h"
#include "game/Screens/Puzzle/Pieces/ConnectionPattern.h"

namespace Orlep::Puzzle {

class PieceData;

/// The wooden rim round the board and round its holes. It is drawn in the cells that are no part of the board, from
/// quarter tiles, so it closes round any shape.
class OutlineView final : public Component {
public:
    /// Which neighbours of a cell are part of the board.
    using SurroundInfo = ConnectionPattern;

    using Component::Component;

    void GenerateOutline(const PieceData& board);
    void ClearOutline() { node().DestroyChildren(); }

    static bool IsBoardCell(const PieceData& board, PiecePosition cell);
    static SurroundInfo GetSurroundInfo(const PieceData& board, PiecePosition cell);
    /// The sprite of one quarter; empty where the board does not touch it.
    static std::string SelectTemplate(const SurroundInfo& info, const Quarter& quarter);

private:
    void CreateOutlineObject(const std::string& sprite, PiecePosition cell, Vec2 position);
};

} // namespace Orlep::Puzzle
