#pragma once

#include "game/Screens/Common/VideoButton.h"
#include "game/Screens/Shop/Items/ShopItemIconView.h"

namespace Orlep {

/// The grandmother's offers, in the order of their bundles.
enum class CutinRewardType { Empty, Life, Rocket, Bomb, Rainbow, Move, Season, Barriar };

/// One row of the grandmother's list.
class RewardItemView final : public Component {
public:
    explicit RewardItemView(Node& node) : Component(node) {}

    Stream<LogBundleData> onClick() {
        return m_Button.button().onClick().Select([this] { return m_Bundle; });
    }

    /// Without a bundle the row is hidden.
    void Setup(const LogBundleData* bundle, bool hasAdSkip, bool hasBarrier);

private:
    LogBundleData m_Bundle;
    ShopItemIconView& m_Icon = Bind<ShopItemIconView>("ItemIcon");
    TextBase& m_Name = Bind<TextBase>("Name");
    TextBase& m_Description = Bind<TextBase>("Description");
    VideoButton& m_Button = Bind<VideoButton>("VideoButton");
};

} // namespace Orlep
