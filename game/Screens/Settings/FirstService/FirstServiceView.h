/*
 * Binds the buttons of the consent layout by node name and exposes their clicks as streams.
 */
#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class FirstServiceView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    // Both buttons end in one stream, so a listener can't tell which was tapped.
    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_CloseButton2.onClick()); }
    Stream<> onConfirm() { return m_ConfirmButton.onClick(); }
    Stream<> onPolicy() { return m_PolicyButton.onClick(); }
    Stream<> onTerms() { return m_TermsButton.onClick(); }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    // This member's node is called CancelButton in the layout.
    ButtonBase& m_CloseButton2 = Bind<ButtonBase>("CancelButton");
    ButtonBase& m_ConfirmButton = Bind<ButtonBase>("ConfirmButton");
    ButtonBase& m_PolicyButton = Bind<ButtonBase>("PolicyButton");
    ButtonBase& m_TermsButton = Bind<ButtonBase>("TermsButton");
};

} // namespace Orlep
