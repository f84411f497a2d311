/*
 * Declares the board side of the editor, from the palette and the mouse to the pictures of the
 * layers. The palette sets m_EditType together with m_SelectPieceData or m_GenerateType. The click
 * handlers read these and publish through the subjects, and the page answers with SetPieceData.
 * The child views are bound by node name while the members are initialised, except for the layer
 * views, which the constructor looks up.
 */
#pragma once

#include "engine/Ui/TextField.h"
#include "game/Puzzle/Board/PieceData.h"
#include "game/Screens/Developer/Editor/Board/GenerateInfoModalView.h"
#include "game/Screens/Developer/Editor/Board/PuzzleEditorFloorView.h"
#include "game/Screens/Developer/Editor/Board/PuzzleEditorGenerateLayer.h"
#include "game/Screens/Developer/Editor/Board/PuzzleEditorLayerView.h"
#include "game/Screens/Developer/Editor/Palette/ModeSelectors.h"
#include "game/Screens/Developer/Editor/Palette/PuzzleEditorPieceSelector.h"

#include <map>

namespace Orlep::Editor {

/// The editing surface. It turns the mouse's work on the board into one event for each edit, by the tool that was
/// chosen last, and draws the stage. What an event changes is for the page to decide.
class PuzzleEditorView final : public EditorComponent {
public:
    // Empty holds until a tool is chosen. In the click handlers it falls into the same branch as
    // Piece, where the missing selection makes a plain click do nothing.
    enum class EditType { Empty, Piece, Floor, Generate, FallThrough };

    explicit PuzzleEditorView(Node& node);

    Stream<PiecePosition, SelectPieceData> onSet() const { return m_OnSet; }
    // Both numbers lie between 1 and the largest board, whatever was typed.
    Stream<PiecePosition> onChangeStageSize() const { return m_OnChangeStageSize; }
    Stream<PiecePosition, bool> onFloor() const { return m_OnFloor; }
    Stream<PiecePosition, bool> onFallThrough() const { return m_OnFallThrough; }
    Stream<PiecePosition, GenerateType> onGenerate() const { return m_OnGenerate; }
    // Published on a right click with Shift held, whichever tool is chosen.
    Stream<PiecePosition> onChangeGeneratePattern() const { return m_OnChangeGeneratePattern; }

    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    /// Builds the grids, unless they have that size already.
    void SetSize(int width, int height);
    // Resizes the grids if needed and then draws cell by cell, so it can show a replaced stage as
    // well as a single edit.
    void SetPieceData(const Puzzle::PieceData& board);
    void UpdateGeneratePattern(PiecePosition position, GeneratePattern pattern);

private:
    void OnUpdate() override;

    // The tools.
    void ChoosePiece(SelectPieceData data);
    void ChooseTool(EditType type, const std::string& description);

    // The mouse.
    void OnCursorIn(PiecePosition cell);
    void OnClick(PiecePosition cell);
    void OnRightClick(PiecePosition cell);
    void RequestStageSize();
    // A piece must have been chosen, since its size is read from m_SelectPieceData; callers test
    // that first. The same holds for CheckInnerPosition.
    std::vector<PiecePosition> GetPieceArea(PiecePosition corner) const;
    bool CheckInnerPosition(PiecePosition corner) const;

    // Each edit is published first and drawn second.
    void SetPiece(PiecePosition cell, const SelectPieceData& data);
    void SetFloor(PiecePosition cell, bool active);
    void SetFallThrough(PiecePosition cell, bool active);
    void SetGenerate(PiecePosition cell, GenerateType type);

    void DrawSpawns(PiecePosition cell, const Puzzle::GenerateData& spawns);
    void DrawPieces(PiecePosition cell, const Puzzle::PieceData& board);

    // Stands first because members are initialised in the order of their declaration, and several
    // views below are bound with it.
    const PuzzleEditorPieceImageList m_ImageDic;
    PuzzleEditorFloorView& m_FloorView = Bind<PuzzleEditorFloorView>("Floor");
    GenerateInfoModalView& m_GenerateModal = Bind<GenerateInfoModalView>("SpawnInfo");
    // Has entries only for layers whose node was found, so the pointers in it are never null.
    std::map<PieceLayer, PuzzleEditorLayerView*> m_LayerDic;
    PuzzleEditorGenerateLayer& m_GenerateLayer = Bind<PuzzleEditorGenerateLayer>("SpawnLayer", m_ImageDic);
    PuzzleEditorPieceSelector& m_PieceSelector = Bind<PuzzleEditorPieceSelector>("Palette", m_ImageDic);
    PuzzleEditorFloorChangeSelector& m_FloorChangeSelector = Bind<PuzzleEditorFloorChangeSelector>("FloorTools");
    PuzzleEditorGenerateTypeSelector& m_GenerateTypeSelector =
        Bind<PuzzleEditorGenerateTypeSelector>("SpawnTools", m_ImageDic);
    TextBase& m_ToolText = Bind<TextBase>("ToolText");
    TextField& m_StageWidthInput = Bind<TextField>("WidthField");
    TextField& m_StageHeightInput = Bind<TextField>("HeightField");
    ButtonBase& m_ChangeStageSizeButton = Bind<ButtonBase>("SizeButton");

    Subject<PiecePosition, SelectPieceData> m_OnSet;
    Subject<PiecePosition> m_OnChangeStageSize;
    Subject<PiecePosition, bool> m_OnFloor;
    Subject<PiecePosition, bool> m_OnFallThrough;
    Subject<PiecePosition, GenerateType> m_OnGenerate;
    Subject<PiecePosition> m_OnChangeGeneratePattern;

    /// The piece chosen last. It outlasts a change of tool.
    std::optional<SelectPieceData> m_SelectPieceData;
    // The size the grids were last built for, against which the fit test measures a footprint.
    PiecePosition m_Size = PiecePosition::empty();
    EditType m_EditType = EditType::Empty;
    // Kept when another tool is chosen, but read only while the tool is Generate.
    GenerateType m_GenerateType = GenerateType::Empty;
};

} // namespace Orlep::Editor
