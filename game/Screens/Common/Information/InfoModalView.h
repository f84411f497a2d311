/*
 * Offers two ways out of a notice, and sets no texts itself.
 */
#pragma once

#include "framework/Common/Screen.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

class InfoModalView final : public LogsDispose<ViewBase> {
public:
    using LogsDispose::LogsDispose;

    Stream<ScreenIndex> changeModalIndex() {
        // Both clicks carry the empty index, which Information passes on to change the dialog.
        return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()).As(ModalDefine::emptyIndex);
    }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
};

} // namespace Orlep
