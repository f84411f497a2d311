#pragma once

#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

/// A question whose every answer but yes closes it.
class QuestionView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    Stream<> onYes() { return m_YesButton.onClick(); }

private:
    ButtonBase& m_YesButton = Bind<ButtonBase>("YesButton");
};

} // namespace Orlep
