#pragma once

#include "game/Data/PieceType.h"
#include "game/Screens/Common/Views.h"

namespace Orlep::Puzzle {

class PuzzleAudioController;
class PuzzleTutorialChecker;
class SupportItemSlot;
class SupportItemListData;
enum class UIPosition;

/// The bar of support items. It only reports a choice: the selection shows once `Select` confirms it.
class SupportItemView final : public Component {
public:
    SupportItemView(Node& node, PuzzleAudioController& audio, PuzzleTutorialChecker& tutorial);

    Stream<PieceType> onSelect() const { return m_OnSelect; }
    /// Empty for the button that belongs to no item.
    Stream<PieceType> onCancel() const { return m_OnCancel; }
    Stream<PieceType> onBuy() const { return m_OnBuy; }

    void Set(const SupportItemListData& stock);
    void Select(PieceType type);
    void Reset();
    /// In the world. A position that names no item is an error.
    Vec2 GetItemPosition(UIPosition position) const;

private:
    void Choose(PieceType type);
    void Cancel(PieceType type);
    void Buy(PieceType type);
    SupportItemSlot& SlotOf(PieceType type) const;

    PuzzleAudioController& m_Audio;
    PuzzleTutorialChecker& m_Tutorial;
    Node& m_Mask = BindNode("SelectionMask");
    Node& m_Panel = BindNode("ItemPanel");
    Image& m_Icon = Bind<Image>("ItemPanel/ItemIcon");
    TextBase& m_Name = Bind<TextBase>("ItemPanel/ItemName");
    TextBase& m_Description = Bind<TextBase>("ItemPanel/ItemInfo");
    ButtonBase& m_CancelButton = Bind<ButtonBase>("CancelItemButton");
    std::vector<SupportItemSlot*> m_ItemInfoList;
    Subject<PieceType> m_OnSelect;
    Subject<PieceType> m_OnCancel;
    Subject<PieceType> m_OnBuy;
};

} // namespace Orlep::Puzzle
