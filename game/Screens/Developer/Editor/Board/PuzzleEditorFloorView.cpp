/*
 * Builds the grid of floor cells and turns each cell's pointer events into streams that carry its
 * position. The map from position to cell is the shared state: building fills it, and tinting and
 * hole making go through it. A rebuild drops the old cells first.
 */
#include "game/Screens/Developer/Editor/Board/PuzzleEditorFloorView.h"

#include "game/Puzzle/Board/PieceData.h"
#include "game/Screens/Developer/Editor/Board/PuzzleEditorUtil.h"

namespace Orlep::Editor {

void PuzzleEditorFloorView::InitFloor(int width, int height) {
    ClearFloor();
    const PiecePosition size{width, height};
    for (const PiecePosition cell : Puzzle::CellRange({}, size)) {
        // Neighbours differ by one in x + y, so the looks alternate: (0,0) gives A, (1,0) gives B
        // and (1,1) gives A.
        const Node& look = (cell.x + cell.y) % 2 == 0 ? m_EditorFloorATemplate : m_EditorFloorBTemplate;
        auto& floor = PuzzleEditorUtil::CreateCell(look, "Cell", cell, size).Add<PuzzleEditorFloor>();
        // The position is captured by value, since the loop variable is gone when the event comes.
        floor.Listen(floor.onEnter(), [this, cell] { m_OnCursorIn.Publish(cell); });
        floor.Listen(floor.onExit(), [this, cell] { m_OnCursorOut.Publish(cell); });
        floor.Listen(floor.onClick(), [this, cell] { m_OnClick.Publish(cell); });
        floor.Listen(floor.onRightClick(), [this, cell] { m_OnRightClick.Publish(cell); });
        m_FloorDataList[cell] = &floor;
    }
}

void PuzzleEditorFloorView::ClearFloor() {
    for (const auto& [cell, floor] : std::exchange(m_FloorDataList, {})) floor->node().Destroy();
}

void PuzzleEditorFloorView::OnCursor(std::span<const PiecePosition> positionList, Color color) {
    // Repaints the whole floor, so each call replaces the last tint and an empty list turns every
    // cell white.
    for (const auto& [cell, floor] : m_FloorDataList)
        floor->SetColor(std::ranges::find(positionList, cell) != positionList.end() ? color : Color::White());
}

void PuzzleEditorFloorView::SetBlank(PiecePosition position, bool active) {
    // A position outside the floor is ignored.
    if (const auto floor = m_FloorDataList.find(position); floor != m_FloorDataList.end())
        floor->second->SetBlank(active);
}

} // namespace Orlep::Editor
