#pragma once

#include "game/Screens/Developer/Editor/Board/PuzzleEditorPieceImageList.h"
#include "game/Screens/Developer/Editor/EditorViews.h"

namespace Orlep::Editor {

/// The palette: a tile for each PaletteEntry, named as in "Entry_Grass".
class PuzzleEditorPieceSelector final : public EditorComponent {
public:
    PuzzleEditorPieceSelector(Node& node, const PuzzleEditorPieceImageList& images);

    /// The piece of the tile that was touched last. A tile that goes off reports before the one that goes on.
    Stream<SelectPieceData> onChangePieceType() const { return m_OnChangePieceType; }

private:
    Subject<SelectPieceData> m_OnChangePieceType;
};

} // namespace Orlep::Editor
