/*
 * Keeps one picture for each cell of a layer, where a picture may stretch over several cells. A
 * block is drawn by the picture of its lower-left cell, and the pictures of the other covered
 * cells stay empty. Placing and clearing both work by footprint overlap, so touching any cell of a
 * block finds the picture that draws it. SetSize must build the grid before a piece is placed.
 */
#include "game/Screens/Developer/Editor/Board/PuzzleEditorLayerView.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Board/PieceData.h"
#include "game/Puzzle/Pieces/GroupedPiece.h"
#include "game/Screens/Developer/Editor/Board/PuzzleEditorUtil.h"

namespace Orlep::Editor {

using namespace Puzzle;

// Both rectangles exclude their far edge, so touching is no overlap. A 2x2 picture at (2,2) spans
// x 2 to 3: a single cell at (3,2) overlaps, since 3 < 4, but one at (4,2) does not, since 4 < 4
// fails.
bool LayerPieceImage::CheckInner(PiecePosition position, PiecePosition size) const {
    return position.x < m_Position.x + m_Size.x && m_Position.x < position.x + size.x &&
           position.y < m_Position.y + m_Size.y && m_Position.y < position.y + size.y;
}

void LayerPieceImage::SetFootprint(PiecePosition size) {
    m_Size = size;
    PuzzleEditorUtil::SetImageSize(node(), m_Position, m_FloorSize, size);
}

void LayerPieceImage::SetTexts(const std::string& number, const std::string& curtainId) {
    m_IdText.SetText(number);
    m_IdText.SetActive(!number.empty());
    m_CurtainIdText.SetText(curtainId);
    m_CurtainIdText.SetActive(!curtainId.empty());
}

// The footprint must shrink to one cell too, or an empty picture would still overlap its former
// neighbours.
void LayerPieceImage::Reset() {
    SetSprite({});
    SetTexts({}, {});
    SetFootprint({1, 1});
}

void PuzzleEditorLayerView::SetSize(int width, int height) {
    for (const auto& [cell, image] : std::exchange(m_ImageDataList, {})) image->node().Destroy();

    const PiecePosition size{width, height};
    for (const PiecePosition cell : CellRange({}, size)) {
        Node& picture = PuzzleEditorUtil::CreateCell(m_PieceImageTemplate, "Picture", cell, size);
        m_ImageDataList[cell] = &picture.Add<LayerPieceImage>(cell, size);
    }
}

void PuzzleEditorLayerView::SetPiece(PiecePosition position, const IPiece& piece, PiecePosition size,
                                     std::string_view sprite) {
    // Clears the whole block that covers this cell, even if its picture starts in another cell.
    if (piece.isEmpty()) return ResetPiece(position);

    LayerPieceImage& image = Cover(position, size, sprite);
    // A curtain shows its hp and its parent id. Other connected pieces show the parent id in the
    // first text, and all the rest show none, which also wipes what an earlier piece left there.
    if (piece.pieceType() == PieceType::Curtain)
        image.SetTexts(std::to_string(piece.hp()), piece.As<GroupedPiece>()->parentId());
    else if (piece.pieceClass().family == PieceFamily::Connected)
        image.SetTexts(piece.As<GroupedPiece>()->parentId(), {});
    else
        image.SetTexts({}, {});
}

void PuzzleEditorLayerView::SetPiece(PiecePosition position, const SelectPieceData& data) {
    if (data.pieceType == PieceType::Empty) return ResetPiece(position);
    Cover(position, data.size, data.sprite);
}

void PuzzleEditorLayerView::SetPiece(PieceType pieceType, PiecePosition position, std::string_view sprite) {
    Log(Describe("SetPiece {0} {1}", pieceType, position.ToString()));
    if (pieceType == PieceType::Empty) return ResetPiece(position);
    // Footprint and texts stay as they are, so the position must be the cell where the picture
    // starts.
    m_ImageDataList.at(position)->SetSprite(sprite);
}

void PuzzleEditorLayerView::ResetPiece(PiecePosition position, PiecePosition size) {
    for (const auto& [cell, image] : m_ImageDataList)
        if (image->CheckInner(position, size)) image->Reset();
}

bool PuzzleEditorLayerView::CheckAlreadySet(PiecePosition position) const {
    // The sprite test is needed because empty pictures have a 1x1 footprint and would overlap
    // their own cell.
    return std::ranges::any_of(m_ImageDataList, [position](const auto& entry) {
        return entry.second->Check() && entry.second->CheckInner(position, {1, 1});
    });
}

// Resets every other picture that the new footprint touches, then stretches the one at the
// position. A 1x1 piece placed at (2,2) thus removes a whole 2x2 block that starts at (1,1).
LayerPieceImage& PuzzleEditorLayerView::Cover(PiecePosition position, PiecePosition size, std::string_view sprite) {
    for (const auto& [cell, image] : m_ImageDataList)
        if (cell != position && image->CheckInner(position, size)) image->Reset();

    LayerPieceImage& anchor = *m_ImageDataList.at(position);
    anchor.SetFootprint(size);
    anchor.SetSprite(sprite);
    return anchor;
}

} // namespace Orlep::Editor
