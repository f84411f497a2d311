#pragma once

#include "framework/UI/Widgets.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// Goes with the fragment VideoButton. It offers a video, or to a player who may skip them, the reward itself.
class VideoButton final : public Component {
public:
    explicit VideoButton(Node& node) : Component(node) {}

    ButtonBase& button() const { return m_Button; }

    void SetAdSkip(bool hasAdSkip) {
        m_Icon.SetSprite(hasAdSkip ? "Icon_Skip" : "Icon_Video");
        m_Label.SetKey(node().param<std::string>(hasAdSkip ? "skipKey" : "watchKey"));
    }

private:
    ButtonBase& m_Button = Bind<ButtonBase>();
    Image& m_Icon = Bind<Image>("Icon");
    TextBase& m_Label = Bind<TextBase>("Label");
};

} // namespace Orlep
