#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class OfflineView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
};

} // namespace Orlep
