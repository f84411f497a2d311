/*
 * Turns clicks on the floor grid into edit events and draws the board that comes back. A palette
 * choice sets the current tool, and a click is dispatched by that tool to one of the Set methods,
 * which publish the edit and afterwards update their own part of the picture. The page answers by
 * changing the stage and calling SetPieceData, which redraws the whole board. That redraw comes
 * before the Set method's own drawing, which has to respect it.
 */
#include "game/Screens/Developer/Editor/PuzzleEditorView.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"
#include "game/Screens/Developer/Editor/Board/LayerChangeView.h"

namespace Orlep::Editor {

using namespace Puzzle;

namespace {

constexpr Color FitsColor{0, 1, 0, 1};
constexpr Color RefusedColor{1, 0, 0, 1};

/// A block reaches from its parent to the last of its children.
PiecePosition GetParentSize(PiecePosition anchor, const PieceData& board, const IParentPiece& parent) {
    PiecePosition size{1, 1};
    // The last match wins, which relies on CellRange reaching the far corner after the block's
    // other cells. With the parent at (3,4) and the last child at (4,5), the size is (4,5) - (3,4)
    // + (1,1) = (2,2). Without children it stays 1x1.
    for (const PiecePosition cell : CellRange(anchor, board.size() - anchor)) {
        for (const PiecePtr& piece : board.Get(cell).pieceLayerList()) {
            const auto* child = piece->As<IChildPiece>();
            if (child && child->parentId() == parent.parentId()) size = cell - anchor + PiecePosition{1, 1};
        }
    }
    return size;
}

std::string DescribePiece(const SelectPieceData& data) {
    std::string text = KindName(data.pieceType);
    if (data.subType != PieceType::Empty) text += " " + NameOf(data.subType);
    if (IsGimmick(data.pieceType)) text += Format(", hp {0}", data.hp);
    if (!data.id.empty()) text += ", group " + data.id;
    return text + Describe(" ({0} layer)", data.pieceLayer);
}

} // namespace

PuzzleEditorView::PuzzleEditorView(Node& node) : EditorComponent(node) {
    // A layer without a node in the scene is left out of the map, so lookups must allow for a
    // missing layer.
    for (const PieceLayer layer : AllPieceLayers)
        if (auto* view = BindOptional<PuzzleEditorLayerView>(NameOf(layer) + "Layer")) m_LayerDic[layer] = view;
    Bind<LayerChangeView>("LayerPanel", BindNode("Board"));

    Listen(m_FloorView.onCursorIn(), [this](PiecePosition cell) { OnCursorIn(cell); });
    Listen(m_FloorView.onCursorOut(), [this] { m_GenerateModal.Set({}); });
    Listen(m_FloorView.onClick(), [this](PiecePosition cell) { OnClick(cell); });
    Listen(m_FloorView.onRightClick(), [this](PiecePosition cell) { OnRightClick(cell); });
    Listen(m_ChangeStageSizeButton.onClickObserve(), [this] { RequestStageSize(); });

    Listen(m_PieceSelector.onChangePieceType(), [this](const SelectPieceData& data) { ChoosePiece(data); });
    Listen(m_FloorChangeSelector.onFloor(), [this] { ChooseTool(EditType::Floor, "Floor: right click for a hole"); });
    Listen(m_FloorChangeSelector.onThroughBlank(),
           [this] { ChooseTool(EditType::FallThrough, "Fall-through: the cell above a hole"); });
    Listen(m_GenerateTypeSelector.onChangeGenerateType(), [this](GenerateType type) {
        m_GenerateType = type;
        ChooseTool(EditType::Generate, Describe("Spawn: {0}", type));
    });
}

void PuzzleEditorView::OnUpdate() {
    m_GenerateLayer.ActiveGenerateText(IsShiftHeld(), false);
}

void PuzzleEditorView::ChoosePiece(SelectPieceData data) {
    Log(Describe("Change select piece type : {0}  Sub type : {1}  hp : {2}", data.pieceType, data.subType, data.hp));
    ChooseTool(EditType::Piece, DescribePiece(data));
    // A choice that brings no sprite gets one from the image list, so SetPiece can draw from the
    // stored data alone.
    if (data.sprite.empty()) data.sprite = m_ImageDic.Get(data);
    m_SelectPieceData = std::move(data);
}

void PuzzleEditorView::ChooseTool(EditType type, const std::string& description) {
    m_EditType = type;
    m_ToolText.SetText(description);
}

void PuzzleEditorView::OnCursorIn(PiecePosition cell) {
    // The area and the fit test both read the size of the chosen piece, so nothing is shown until
    // one has been chosen, whichever tool is active.
    if (!m_SelectPieceData) return;
    m_FloorView.OnCursor(GetPieceArea(cell), CheckInnerPosition(cell) ? FitsColor : RefusedColor);
    m_GenerateModal.Set(m_GenerateLayer.GetGenerateImageList(cell));
}

void PuzzleEditorView::OnClick(PiecePosition cell) {
    switch (m_EditType) {
    case EditType::FallThrough: return SetFallThrough(cell, true);
    case EditType::Generate: return SetGenerate(cell, m_GenerateType);
    case EditType::Floor: return SetFloor(cell, true);
    default:
        // A footprint that sticks out is refused here, by the same test that colours the cursor.
        if (m_SelectPieceData && CheckInnerPosition(cell)) SetPiece(cell, *m_SelectPieceData);
    }
}

void PuzzleEditorView::OnRightClick(PiecePosition cell) {
    Log("OnRightClick : " + cell.ToString());
    // Shift comes before the tool: with it held, a right click asks for another spawn pattern and
    // erases nothing.
    if (IsShiftHeld()) return m_OnChangeGeneratePattern.Publish(cell);

    switch (m_EditType) {
    case EditType::FallThrough: return SetFallThrough(cell, false);
    case EditType::Floor: return SetFloor(cell, false);
    // Clearing a spawn goes on to erase a piece as well, provided one has been chosen.
    case EditType::Generate: SetGenerate(cell, GenerateType::Empty); [[fallthrough]];
    default:
        // Erasing makes no fit test, since PiecePlacement skips the cells off the board.
        if (m_SelectPieceData) SetPiece(cell, SelectPieceData::CreateEraseData(*m_SelectPieceData));
    }
}

void PuzzleEditorView::RequestStageSize() {
    const auto read = [](const TextField& field, int most) {
        // Text that gives no number counts as 0 and is raised to 1. With a limit of 9, 12 becomes
        // 9 and 5 stays 5.
        return std::clamp(ParseInt(field.text()).value_or(0), 1, most);
    };
    m_OnChangeStageSize.Publish(
        {read(m_StageWidthInput, PuzzleEntity::maxWidth), read(m_StageHeightInput, PuzzleEntity::maxHeight)});
}

std::vector<PiecePosition> PuzzleEditorView::GetPieceArea(PiecePosition corner) const {
    std::vector<PiecePosition> area;
    for (const PiecePosition cell : CellRange(corner, m_SelectPieceData->size)) area.push_back(cell);
    return area;
}

bool PuzzleEditorView::CheckInnerPosition(PiecePosition corner) const {
    // The end lies one past the footprint, hence <= and not <. On a board 9 wide, a piece 2 wide
    // fits at x = 7, where end.x is 9, but not at x = 8.
    const PiecePosition end = corner + m_SelectPieceData->size;
    return end.x <= m_Size.x && end.y <= m_Size.y;
}

void PuzzleEditorView::SetPiece(PiecePosition cell, const SelectPieceData& data) {
    m_OnSet.Publish(cell, data);
    // The lookup uses find because [] would add a null view for a layer that has no node, and the
    // loops over the map would then call through it.
    const auto layer = m_LayerDic.find(data.pieceLayer);
    // Where the page's redraw has left the cell empty, as in a hole, it stays so.
    if (layer != m_LayerDic.end() && layer->second->CheckAlreadySet(cell)) layer->second->SetPiece(cell, data);
}

void PuzzleEditorView::SetFloor(PiecePosition cell, bool active) {
    m_OnFloor.Publish(cell, active);
    m_FloorView.SetBlank(cell, active);
}

void PuzzleEditorView::SetFallThrough(PiecePosition cell, bool active) {
    m_OnFallThrough.Publish(cell, active);
    m_GenerateLayer.SetFallThrough(cell, active);
}

void PuzzleEditorView::SetGenerate(PiecePosition cell, GenerateType type) {
    m_OnGenerate.Publish(cell, type);
    m_GenerateLayer.SetGenerate(cell, type);
}

void PuzzleEditorView::SetSize(int width, int height) {
    // SetPieceData calls this on every redraw; without the early return each edit would rebuild
    // the grids.
    if (m_Size.CheckSame(width, height)) return;
    m_Size = {width, height};
    m_FloorView.InitFloor(width, height);
    for (const auto& [layer, view] : m_LayerDic) view->SetSize(width, height);
    m_GenerateLayer.SetSize(width, height);
    m_StageWidthInput.SetText(std::to_string(width));
    m_StageHeightInput.SetText(std::to_string(height));
}

void PuzzleEditorView::SetPieceData(const PieceData& board) {
    // The grids must have the board's size before a cell is drawn, for undo may bring back a stage
    // of another size.
    SetSize(board.width(), board.height());
    for (const PiecePosition cell : board.cells()) {
        const PieceHeightData& data = board.Get(cell);
        // The sense is reversed: blank() is true for a hole, while the floor view takes true for a
        // floor.
        m_FloorView.SetBlank(cell, !data.blank());
        m_GenerateLayer.SetFallThrough(cell, data.throughBlank());
        DrawSpawns(cell, data.generateData());
        DrawPieces(cell, board);
    }
}

void PuzzleEditorView::UpdateGeneratePattern(PiecePosition position, GeneratePattern pattern) {
    m_GenerateLayer.ChangeGeneratePattern(position, pattern);
}

void PuzzleEditorView::DrawSpawns(PiecePosition cell, const GenerateData& spawns) {
    // The cell is cleared first, so spawns that the stage no longer has vanish from the picture.
    m_GenerateLayer.SetGenerate(cell, GenerateType::Empty);
    for (const PieceType kind : spawns.pieceList) {
        const GenerateType type = PuzzleUtil::GetGenerateTypeFromPieceType(kind);
        // A kind without a matching type would arrive as Empty and wipe out the spawns drawn
        // before it.
        if (type != GenerateType::Empty) m_GenerateLayer.SetGenerate(cell, type);
        m_GenerateLayer.ChangeGeneratePattern(cell, spawns.pattern);
    }
}

void PuzzleEditorView::DrawPieces(PiecePosition cell, const PieceData& board) {
    for (const auto& [layer, view] : m_LayerDic) {
        const IPiece& piece = *board.Get(cell)[layer];
        // The parent is drawn at the size of the whole block, so its picture stands for the
        // children too.
        if (piece.As<IChildPiece>()) continue;

        const auto* parent = piece.As<IParentPiece>();
        const PiecePosition size = parent ? GetParentSize(cell, board, *parent) : PiecePosition{1, 1};
        // The game leaves out whatever stands in a hole. A block stays on show, since its other cells need it.
        if (board.Get(cell).blank() && !parent)
            view->ResetPiece(cell);
        else
            view->SetPiece(cell, piece, size, m_ImageDic.Get(piece));
    }
}

} // namespace Orlep::Editor
