#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class ShopErrorView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return Merge(m_CloseButton.onClick(), m_MaskButton.onClick()); }
    void Set(const std::string& title, const std::string& message) {
        m_Title.SetText(title);
        m_Message.SetText(message);
    }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    TextBase& m_Title = Bind<TextBase>("Title");
    TextBase& m_Message = Bind<TextBase>("Message");
};

} // namespace Orlep
