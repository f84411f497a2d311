/*
 * Offers the OK button and the mask as two ways to close, merged into one stream for the
 * presenter.
 */
#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class DeleteAccountFinishView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_OKButton.onClick(), m_MaskButton.onClick()); }

private:
    ButtonBase& m_OKButton = Bind<ButtonBase>("OKButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
};

} // namespace Orlep
