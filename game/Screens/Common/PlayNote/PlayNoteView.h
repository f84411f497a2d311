/*
 * Merges three buttons into one stream of answers: OK gives true, while the close button and the
 * mask both give false, so a listener cannot tell those two apart.
 */
#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class PlayNoteView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    /// True for OK.
    Stream<bool> onClose() {
        return Merge(m_OkButton.onClick().As(true), m_CloseButton.onClick().As(false),
                     m_MaskButton.onClick().As(false));
    }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase& m_OkButton = Bind<ButtonBase>("OkButton");
};

} // namespace Orlep
