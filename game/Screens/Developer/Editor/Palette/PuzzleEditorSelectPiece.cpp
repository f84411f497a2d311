/*
 * Keeps the data of one placeable piece and lets clicks change it. Both mouse buttons end in the
 * virtual Step, which derived tiles override to change a group id instead of, or besides, the hp.
 * The data and the text are brought up to date before a change is published, so a listener can
 * read pieceData() at once.
 */
#include "game/Screens/Developer/Editor/Palette/PuzzleEditorSelectPiece.h"

#include "engine/Core/Format.h"
#include "game/Data/EnumName.h"

namespace Orlep::Editor {

namespace {

// Passing one end lands on the other, however far the step went: within 1 to 3, 3 + 1 gives 1 and
// 1 - 1 gives 3.
int Wrap(int value, int min, int max) {
    if (value < min) return max;
    return value > max ? min : value;
}

} // namespace

PuzzleEditorSelectPiece::PuzzleEditorSelectPiece(Node& node, const PaletteEntry& entry)
    : EditorComponent(node), m_PieceData(entry.data), m_HpMin(entry.hpMin), m_HpMax(entry.hpMax) {
    node.SetName("Entry_" + entry.name);
    m_PieceData.hp = m_HpMin;
    ShowHp();
    // All treasures share one picture, so their shapes tell them apart.
    if (m_PieceData.pieceType == PieceType::TreasureParent)
        m_IdText.SetText(Format("{0}×{1}", m_PieceData.size.x, m_PieceData.size.y));
}

void PuzzleEditorSelectPiece::OnPointerClick(const PointerEvent&) {
    Log("Click " + NameOf(m_PieceData.pieceType));
    // The state from before the click decides. A click that switches the tile on finds false there
    // and only chooses it; the next one finds true and steps.
    if (std::exchange(m_PreviousToggleState, m_Toggle.isOn()) && m_Toggle.isOn()) Step(1);
}

void PuzzleEditorSelectPiece::OnRightClick(const PointerEvent&) {
    Log("Right Click " + NameOf(m_PieceData.pieceType));
    Step(-1);
}

void PuzzleEditorSelectPiece::AddHp(int add) {
    m_PieceData.hp = Wrap(m_PieceData.hp + add, m_HpMin, m_HpMax);
    ShowHp();
    m_OnChangeHp.Set(m_PieceData.hp);
}

void PuzzleEditorSelectPiece::ShowHp() {
    m_HpText.SetText(std::to_string(m_PieceData.hp));
    m_HpText.SetActive(m_HpMin != m_HpMax);
}

void PuzzleEditorSelectPiece::ChangeLevelImage(std::string_view sprite) {
    if (!sprite.empty()) m_Image.SetSprite(sprite);
}

void PuzzleEditorSelectPiece::SetId(const std::string& id) {
    m_PieceData.id = id;
    m_IdText.SetText(id);
    m_OnUpdate.Publish();
}

PuzzleEditorSelectConnectPiece::PuzzleEditorSelectConnectPiece(Node& node, const PaletteEntry& entry)
    : PuzzleEditorSelectPiece(node, entry) {
    // m_Id does not exist yet while the base constructor runs, so the first id, "1", is set here.
    AddId(0);
}

void PuzzleEditorSelectConnectPiece::AddId(int add) {
    m_Id = Wrap(m_Id + add, 1, IdMax);
    SetId(std::to_string(m_Id));
}

SelectCurtainPiece::SelectCurtainPiece(Node& node, const PaletteEntry& entry) : PuzzleEditorSelectPiece(node, entry) {
    AddId(0);
}

void SelectCurtainPiece::AddId(int add) {
    m_Id = static_cast<char>(Wrap(m_Id + add, 'A', 'Z'));
    SetId(std::string(1, m_Id));
}

} // namespace Orlep::Editor
