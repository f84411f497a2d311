#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

/// A dialog that the player leaves by its cross, by a tap beside it, or by a "CancelButton" if it has one.
class DismissibleView : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() {
        return Merge(m_CloseButton.onClick(), m_MaskButton.onClick(),
                     m_CancelButton ? m_CancelButton->onClick() : Stream<>());
    }

protected:
    ButtonBase& closeButton() const { return m_CloseButton; }
    ButtonBase& maskButton() const { return m_MaskButton; }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase* m_CancelButton = BindOptional<ButtonBase>("CancelButton");
};

} // namespace Orlep
