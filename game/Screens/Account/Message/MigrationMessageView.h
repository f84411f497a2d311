#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class MigrationMessageView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
    Stream<> onOK() { return m_OKButton.onClick(); }

    void Set(const std::string& header, const std::string& message) {
        m_HeaderText.SetText(header);
        m_MessageText.SetText(message);
    }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase& m_OKButton = Bind<ButtonBase>("OKButton");
    TextBase& m_HeaderText = Bind<TextBase>("Title");
    TextBase& m_MessageText = Bind<TextBase>("MessageText");
};

} // namespace Orlep
