/*
 * Builds the palette by copying a template node for each entry, giving the copy the tile class
 * that suits its piece, and joining the tiles' streams into one that carries the data of the tile
 * that reported.
 */
#include "game/Screens/Developer/Editor/Palette/PuzzleEditorPieceSelector.h"

#include "game/Puzzle/Pieces/PieceClass.h"
#include "game/Screens/Developer/Editor/Palette/PuzzleEditorSelectPiece.h"

namespace Orlep::Editor {

namespace {

PuzzleEditorSelectPiece& AttachTile(Node& node, const PaletteEntry& entry) {
    const PieceType type = entry.data.pieceType;
    if (type == PieceType::Curtain) return node.Add<SelectCurtainPiece>(entry);
    // The result of Find is used unchecked, so an entry of any type but Curtain needs a
    // PieceClass.
    if (Puzzle::PieceClass::Find(type)->family == Puzzle::PieceFamily::Connected)
        return node.Add<PuzzleEditorSelectConnectPiece>(entry);
    return node.Add<PuzzleEditorSelectPiece>(entry);
}

} // namespace

PuzzleEditorPieceSelector::PuzzleEditorPieceSelector(Node& node, const PuzzleEditorPieceImageList& images)
    : EditorComponent(node) {
    const Node& tileTemplate = BindNode("Template");
    for (const PaletteEntry& entry : PaletteEntry::All()) {
        PuzzleEditorSelectPiece& tile = AttachTile(tileTemplate.Instantiate(node), entry);
        // Holds the image list by reference, so the list must outlive the listeners made here.
        const auto showPicture = [&tile, &images] { tile.ChangeLevelImage(images.Get(tile.pieceData())); };
        showPicture();
        Listen(tile.onChangeHp(), showPicture);
        Listen(Merge(tile.onToggle(), tile.onChangeHp().AsSignal(), tile.onUpdate()),
               [this, &tile] { m_OnChangePieceType.Publish(tile.pieceData()); });
    }
}

} // namespace Orlep::Editor
