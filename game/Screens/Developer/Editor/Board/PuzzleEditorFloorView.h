#pragma once

#include "engine/Scene/Pointer.h"
#include "game/Data/PiecePosition.h"
#include "game/Screens/Developer/Editor/EditorViews.h"

#include <map>
#include <span>

namespace Orlep::Editor {

/// One cell of the floor. A hole is invisible, also when tinted, but takes the pointer all the same.
class PuzzleEditorFloor final : public PointerEvents {
public:
    using PointerEvents::PointerEvents;

    void SetColor(Color color) { m_Image.SetColor(color.WithAlpha(m_Image.color().a)); }
    /// False makes a hole.
    void SetBlank(bool active) { m_Image.SetAlpha(active ? 1 : 0); }

private:
    Image& m_Image = Bind<Image>();
};

/// The chequered bottom of the board, and the only part of it that takes the pointer.
class PuzzleEditorFloorView final : public EditorComponent {
public:
    using EditorComponent::EditorComponent;

    Stream<PiecePosition> onCursorIn() const { return m_OnCursorIn; }
    Stream<PiecePosition> onCursorOut() const { return m_OnCursorOut; }
    Stream<PiecePosition> onClick() const { return m_OnClick; }
    Stream<PiecePosition> onRightClick() const { return m_OnRightClick; }

    void InitFloor(int width, int height);
    void ClearFloor();
    /// Tints those cells, and no others.
    void OnCursor(std::span<const PiecePosition> positionList, Color color);
    void SetBlank(PiecePosition position, bool active);

private:
    Node& m_EditorFloorATemplate = BindNode("TemplateA");
    Node& m_EditorFloorBTemplate = BindNode("TemplateB");
    std::map<PiecePosition, PuzzleEditorFloor*> m_FloorDataList;
    Subject<PiecePosition> m_OnCursorIn;
    Subject<PiecePosition> m_OnCursorOut;
    Subject<PiecePosition> m_OnClick;
    Subject<PiecePosition> m_OnRightClick;
};

} // namespace Orlep::Editor
