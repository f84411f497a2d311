#pragma once

#include "engine/Ui/ScrollView.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

/// Pages that snap, with arrows to the neighbours. It draws its own backdrop.
class HelpPagesView : public ViewBase {
public:
    struct Deps {
        IAudioPlayer& audio;
    };
    HelpPagesView(Node& node, Deps deps);

protected:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");

private:
    void OnUpdate() override { UpdateArrow(); }
    void UpdateArrow();

    ButtonBase& m_NextArrowButton = Bind<ButtonBase>("NextArrowButton");
    ButtonBase& m_PrevArrowButton = Bind<ButtonBase>("PrevArrowButton");
    ScrollView& m_ScrollSnap = Bind<ScrollView>("Pages");
};

class HelpView final : public HelpPagesView {
public:
    static constexpr const char* AssetName = "HelpView";
    using HelpPagesView::HelpPagesView;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
};

/// It opens unasked, so a stray tap beside it must not close it.
class HelpTutorialView final : public HelpPagesView {
public:
    static constexpr const char* AssetName = "HelpTutorialView";
    using HelpPagesView::HelpPagesView;

    Stream<> onClose() { return m_CloseButton.onClick(); }
};

} // namespace Orlep
