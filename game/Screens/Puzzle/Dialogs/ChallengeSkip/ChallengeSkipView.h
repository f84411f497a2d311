#pragma once

#include "game/Screens/Common/VideoButton.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

class ChallengeSkipView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
    Stream<> onSkip() { return m_SkipButton.button().onClick(); }

    void Set(bool hasAdSkip) { m_SkipButton.SetAdSkip(hasAdSkip); }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    VideoButton& m_SkipButton = Bind<VideoButton>("SkipButton");
};

} // namespace Orlep
