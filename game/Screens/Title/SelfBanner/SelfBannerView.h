#pragma once

#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

/// A frame round the middle of the screen, where the advertising network puts its banner.
class SelfBannerView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;
};

} // namespace Orlep
