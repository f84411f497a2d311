#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class CollectionCompleteView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return m_CloseButton.onClick(); }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
};

} // namespace Orlep
