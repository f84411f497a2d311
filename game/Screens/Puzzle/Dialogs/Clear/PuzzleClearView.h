/*
 * Declares the dialog that shows the coins and story points won, with a tap on its mask as the
 * request to close. Setup writes the amounts and Open does not, so Setup has to come first or old
 * amounts would show.
 */
#pragma once

#include "game/Data/PuzzlePlayData.h"
#include "game/Screens/Common/Views.h"

namespace Corvane {
class IAudioPlayer;
}

namespace Orlep {

class PuzzleClearView final : public ModalViewBase {
public:
    struct Deps {
        IAudioPlayer& audio;
    };
    PuzzleClearView(Node& node, Deps deps) : ModalViewBase(node), m_Deps(deps) {}

    /// A tap anywhere.
    Stream<> onClose() { return m_MaskButton.onClick(); }

    void Setup(const RewardData& reward);
    Task<> Open() override;

private:
    Deps m_Deps;
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    TextBase& m_CoinText = Bind<TextBase>("CoinReward/Amount");
    TextBase& m_StoryPointText = Bind<TextBase>("StoryPointReward/Amount");
    Node& m_StoryPointGroup = BindNode("StoryPointReward");
    Animator& m_Grandma = Bind<Animator>("Grandma");
};

} // namespace Orlep
