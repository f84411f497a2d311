#pragma once

#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

class StreakDetailView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    Stream<> onToPuzzle() { return m_ToPuzzleButton.onClick(); }

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    /// Lights the level that the streak has reached and dims the others. Without a streak all look alike.
    Task<> Open(int streakNum) {
        SetStreak(streakNum);
        return DismissibleView::Open();
    }

private:
    void SetStreak(int streakNum);
    struct StreakSet final : Component {
        using Component::Component;

        Image& itemImage = Bind<Image>("ItemImage");
        TextBase& text = Bind<TextBase>("Caption");
        Node& spotLight = BindNode("SpotLight");
        Node& glitter = BindNode("Glitter");
    };

    ButtonBase& m_ToPuzzleButton = Bind<ButtonBase>("ToPuzzleButton");
    std::vector<StreakSet*> m_Streaks = BindChildren<StreakSet>("Streaks");
    Node& m_Gradation = BindNode("Gradation");
};

} // namespace Orlep
