#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

/// A frame round the middle of the screen, where the advertising network puts its banner.
class SelfBannerView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
};

} // namespace Orlep
