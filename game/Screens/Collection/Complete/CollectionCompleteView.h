/*
 * Binds the celebration's close button and offers its clicks as the signal to close.
 */
#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class CollectionCompleteView final : public LogsDispose<ModalViewBase> {
public:
    using LogsDispose::LogsDispose;

    Stream<> onClose() { return m_CloseButton.onClick(); }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
};

} // namespace Orlep
