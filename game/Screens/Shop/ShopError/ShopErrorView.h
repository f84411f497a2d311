/*
 * Shows a title and a message exactly as they are given; each Set replaces both.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

class ShopErrorView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    void Set(const std::string& title, const std::string& message) {
        m_Title.SetText(title);
        m_Message.SetText(message);
    }

private:
    TextBase& m_Title = Bind<TextBase>("Title");
    TextBase& m_Message = Bind<TextBase>("Message");
};

} // namespace Orlep
