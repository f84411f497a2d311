#pragma once

#include "engine/Scene/Node.h"
#include "game/Data/PiecePosition.h"

/// The geometry that all of the editor's grids share: the board is centred on the origin.
namespace Orlep::Editor::PuzzleEditorUtil {

inline constexpr int s_PieceSize = 80;

/// The centre of a piece of `size` cells whose lower-left cell is `position`.
constexpr Engine::Vec2 GetBoardPosition(PiecePosition position, PiecePosition floorSize, PiecePosition size) {
    const PiecePosition centre = position * s_PieceSize + (size - floorSize) * (s_PieceSize / 2);
    return {static_cast<float>(centre.x), static_cast<float>(centre.y)};
}

/// Lays the node over those cells.
inline void SetImageSize(Engine::Node& node, PiecePosition position, PiecePosition floorSize,
                         PiecePosition size = {1, 1}) {
    node.SetSize({static_cast<float>(size.x * s_PieceSize), static_cast<float>(size.y * s_PieceSize)});
    node.SetPosition(GetBoardPosition(position, floorSize, size));
}

/// Builds the template once more beside itself, over one cell, and names it as in "Cell_3_4".
inline Engine::Node& CreateCell(const Engine::Node& cellTemplate, const std::string& name, PiecePosition position,
                                PiecePosition floorSize) {
    Engine::Node& cell = cellTemplate.Instantiate(*cellTemplate.parent());
    cell.SetName(name + "_" + std::to_string(position.x) + "_" + std::to_string(position.y));
    SetImageSize(cell, position, floorSize);
    return cell;
}

} // namespace Orlep::Editor::PuzzleEditorUtil
