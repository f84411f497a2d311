#pragma once

#include "engine/Ui/ScrollView.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

/// The credits, which roll once from the top at every opening. It draws its own backdrop.
class StaffRollView final : public ViewBase {
public:
    using ViewBase::ViewBase;

    Stream<> onClose() { return m_CloseButton.onClick(); }

    Task<> Open() override;
    Task<> Close() override;

private:
    Task<> ScrollText(CancellationToken token);

    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ScrollView& m_Scroll = Bind<ScrollView>("Scroll");
    /// The share of the whole range that passes in a second.
    float m_ScrollSpeed = node().param<float>("scrollSpeed", 1);
    CancellationSource m_Rolling;
};

} // namespace Orlep
