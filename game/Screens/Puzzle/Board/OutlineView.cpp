/*
 * Puts rim sprites round the board's shape, a quarter of a cell at a time. GenerateOutline removes
 * the old tiles, then walks the cells from one outside the board and skips those that belong to
 * it. For the others, the neighbours that are board decide the sprite of each quarter.
 */
#include "game/Screens/Puzzle/Board/OutlineView.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Graphic.h"
#include "game/Puzzle/Board/PieceData.h"
#include "game/Puzzle/Pieces/ConnectedPieces.h"
#include "game/Screens/Puzzle/Board/BoardGeometry.h"

namespace Orlep::Puzzle {
namespace {

// The two neighbours along the quarter's edges decide first, and the diagonal one counts only
// without them. For the corner (1, 1), board at (1, 0) and (0, 1) gives Inner, (0, 1) alone
// Horizontal, (1, 0) alone Vertical, and (1, 1) alone Dot.
std::string_view RimShape(const OutlineView::SurroundInfo& info, PiecePosition corner) {
    const bool beside = info.Has({corner.x, 0});
    if (info.Has({0, corner.y})) return beside ? "Inner" : "Horizontal";
    if (beside) return "Vertical";
    return info.Has(corner) ? "Dot" : "";
}

} // namespace

void OutlineView::GenerateOutline(const PieceData& board) {
    ClearOutline();
    const BoardGeometry geometry{board.size()};
    for (const PiecePosition cell : CellRange({-1, -1}, board.size() + PiecePosition{2, 2})) {
        if (IsBoardCell(board, cell)) continue;
        const SurroundInfo info = GetSurroundInfo(board, cell);
        for (const Quarter& quarter : Quarters)
            if (const std::string sprite = SelectTemplate(info, quarter); !sprite.empty())
                CreateOutlineObject(sprite, cell, geometry.CentreOf(cell) + BoardGeometry::Span(quarter.corner) / 4);
    }
}

bool OutlineView::IsBoardCell(const PieceData& board, PiecePosition cell) {
    // The area is tested first, so Get is never asked for a cell outside the board.
    return board.CheckInnerArea(cell) && !board.Get(cell).blank();
}

OutlineView::SurroundInfo OutlineView::GetSurroundInfo(const PieceData& board, PiecePosition cell) {
    SurroundInfo info;
    for (std::size_t index = 0; index < info.flags.size(); ++index)
        info.flags[index] = IsBoardCell(board, cell + IConnectPiece::Directions[index]);
    return info;
}

std::string OutlineView::SelectTemplate(const SurroundInfo& info, const Quarter& quarter) {
    const std::string_view shape = RimShape(info, quarter.corner);
    return shape.empty() ? std::string() : Format("Outline_{0}_{1}", quarter.name, shape);
}

void OutlineView::CreateOutlineObject(const std::string& sprite, PiecePosition cell, Vec2 position) {
    Node& tile = node().AddChild(Format("{0} {1}_{2}", sprite, cell.x, cell.y));
    tile.SetPosition(position);
    tile.Add<SpriteRenderer>().SetSprite(sprite);
}

} // namespace Orlep::Puzzle
