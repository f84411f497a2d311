#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class StreakDetailView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
    Stream<> onToPuzzle() { return m_ToPuzzleButton.onClick(); }

    /// Lights the level that the streak has reached and dims the others. Without a streak all look alike.
    void SetStreak(int streakNum);

private:
    struct StreakSet final : Component {
        using Component::Component;

        Image& itemImage = Bind<Image>("ItemImage");
        TextBase& text = Bind<TextBase>("Caption");
        Node& spotLight = BindNode("SpotLight");
        Node& glitter = BindNode("Glitter");
    };

    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase& m_ToPuzzleButton = Bind<ButtonBase>("ToPuzzleButton");
    std::vector<StreakSet*> m_Streaks = BindChildren<StreakSet>("Streaks");
    Node& m_Gradation = BindNode("Gradation");
};

} // namespace Orlep
