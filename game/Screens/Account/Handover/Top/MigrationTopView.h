/*
 * Reports the clicks that choose the direction of a handover: ToButton stands for a transfer,
 * FromButton for an import.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

class MigrationTopView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    Stream<> onTransfer() { return m_ToButton.onClick(); }
    Stream<> onImport() { return m_FromButton.onClick(); }

private:
    ButtonBase& m_ToButton = Bind<ButtonBase>("ToButton");
    ButtonBase& m_FromButton = Bind<ButtonBase>("FromButton");
};

} // namespace Orlep
