/*
 * Shows a header and a message with an OK button, besides the ways of closing it inherits. Set
 * replaces both texts, so nothing of an earlier message remains.
 */
#pragma once

#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

class MigrationMessageView final : public DismissibleView {
public:
    using DismissibleView::DismissibleView;

    Stream<> onOK() { return m_OKButton.onClick(); }

    void Set(const std::string& header, const std::string& message) {
        m_HeaderText.SetText(header);
        m_MessageText.SetText(message);
    }

private:
    ButtonBase& m_OKButton = Bind<ButtonBase>("OKButton");
    TextBase& m_HeaderText = Bind<TextBase>("Title");
    TextBase& m_MessageText = Bind<TextBase>("MessageText");
};

} // namespace Orlep
