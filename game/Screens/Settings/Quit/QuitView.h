/*
 * Exposes the quit layout's buttons as two streams.
 */
#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class QuitView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    // A tap on the mask counts as going back, just like the button.
    Stream<> onClose() { return Merge(m_BackButton.onClick(), m_MaskButton.onClick()); }
    Stream<> onQuit() { return m_QuitButton.onClick(); }

private:
    ButtonBase& m_BackButton = Bind<ButtonBase>("BackButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase& m_QuitButton = Bind<ButtonBase>("QuitButton");
};

} // namespace Orlep
