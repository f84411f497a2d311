#pragma once

#include "game/Screens/Developer/Editor/EditorViews.h"
#include "game/Screens/Developer/Editor/Palette/PaletteEntry.h"

namespace Orlep::Editor {

/// A tile of the palette. A click on the chosen tile raises the hp of what it places, and a right click lowers it.
class PuzzleEditorSelectPiece : public EditorComponent, public IPointerHandler {
public:
    PuzzleEditorSelectPiece(Node& node, const PaletteEntry& entry);

    const SelectPieceData& pieceData() const { return m_PieceData; }

    /// Its toggle has gone on or off.
    Stream<> onToggle() { return m_Toggle.onValueChangedObserve().AsSignal(); }
    Stream<int> onChangeHp() const { return m_OnChangeHp.changes(); }
    /// Its group has changed.
    Stream<> onUpdate() const { return m_OnUpdate; }

    /// Goes round within the entry's bounds.
    void AddHp(int add);
    /// Without a sprite the picture stays.
    void ChangeLevelImage(std::string_view sprite);

protected:
    /// Answers a click with 1 and a right click with -1.
    virtual void Step(int add) { AddHp(add); }
    void SetId(const std::string& id);

private:
    void OnPointerDown(const PointerEvent&) override { m_PreviousToggleState = m_Toggle.isOn(); }
    void OnPointerClick(const PointerEvent&) override;
    void OnRightClick(const PointerEvent&) override;
    void ShowHp();

    SelectPieceData m_PieceData;
    int m_HpMin;
    int m_HpMax;
    ToggleBase& m_Toggle = Bind<ToggleBase>();
    Image& m_Image = Bind<Image>("Picture");
    TextBase& m_HpText = Bind<TextBase>("HpText");
    TextBase& m_IdText = Bind<TextBase>("IdText");
    ReactiveProperty<int> m_OnChangeHp{m_HpMin};
    Subject<> m_OnUpdate;
    bool m_PreviousToggleState = false;
};

/// A fossil or a teacup: clicks choose the group's number, and the hp is fixed.
class PuzzleEditorSelectConnectPiece final : public PuzzleEditorSelectPiece {
public:
    PuzzleEditorSelectConnectPiece(Node& node, const PaletteEntry& entry);

    void AddId(int add);

private:
    static constexpr int IdMax = 30;

    void Step(int add) override { AddId(add); }

    int m_Id = 1;
};

/// A curtain: clicks choose its count, and with Shift held the group's letter.
class SelectCurtainPiece final : public PuzzleEditorSelectPiece {
public:
    SelectCurtainPiece(Node& node, const PaletteEntry& entry);

    void AddId(int add);

private:
    void Step(int add) override { IsShiftHeld() ? AddId(add) : AddHp(add); }

    char m_Id = 'A';
};

} // namespace Orlep::Editor
