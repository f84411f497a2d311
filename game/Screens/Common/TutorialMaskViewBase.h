#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

/// An overlay that leads the player to one button, over which it lays its own "TutorialButton". It is no dialog:
/// its owner creates it in the tutorial area, and disposes of it at the first click.
class TutorialMaskViewBase final : public Component {
public:
    explicit TutorialMaskViewBase(Node& node) : Component(node) {}

    /// Also for a tap anywhere else, if the layout has a "MaskButton".
    Stream<> onClick() { return Merge(m_Button.onClick(), m_MaskButton ? m_MaskButton->onClick() : Stream<>()); }
    void Dispose() { node().Destroy(); }

private:
    ButtonBase& m_Button = Bind<ButtonBase>("TutorialButton");
    ButtonBase* m_MaskButton = BindOptional<ButtonBase>("MaskButton");
};

} // namespace Orlep
