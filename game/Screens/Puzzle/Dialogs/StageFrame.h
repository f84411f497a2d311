#pragma once

#include "game/Data/DifficultyLevel.h"
#include "game/Screens/Common/Views.h"

namespace Corvane {
class ILogger;
}

namespace Orlep {

/// Goes with the fragment StageFrame: a window whose colours and badge tell how hard the stage is.
class StageFrame final : public Component {
public:
    StageFrame(Node& node, ILogger& logger) : Component(node), m_Logger(logger) {}

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
    TextBase& title() const { return m_Title; }

    /// A challenge has its own look, whatever its level. A level without one is logged and drawn as Normal.
    void SetLook(DifficultyLevel level, bool isChallenge);
    void ShowCloseButton(bool show) { m_CloseButton.SetActive(show); }

private:
    std::string_view LookOf(DifficultyLevel level) const;

    ILogger& m_Logger;
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    TextBase& m_Title = Bind<TextBase>("Title");
    std::vector<Image*> m_Pieces = BindChildren<Image>("FramePieces");
    std::vector<Node*> m_Badges = BindNodes("DifficultyBadges");
};

} // namespace Orlep
