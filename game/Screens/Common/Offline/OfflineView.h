/*
 * A dismissible view with a type of its own and no added behaviour.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

class OfflineView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;
};

} // namespace Orlep
