/*
 * Shows a title and a text, and turns the player's clicks into one stream of answers. The texts
 * come from a ConfirmInfo, whose callbacks are not used here.
 */
#pragma once

#include "game/Save/IConfirmRepository.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

class ConfirmModalView final : public LogsDispose<ModalViewBase> {
public:
    using LogsDispose::LogsDispose;

    /// True for yes.
    Stream<bool> selectConfirm() {
        // The cross and the mask count as no. A layout without a NoButton adds an empty stream, so
        // the other three still answer.
        return Merge(m_YesButton.onClick().As(true), m_CloseButton.onClick().As(false),
                     m_MaskButton.onClick().As(false), m_NoButton ? m_NoButton->onClick().As(false) : Stream<bool>());
    }

    void Set(const ConfirmInfo& info) {
        m_Title.SetText(info.title);
        m_Info.SetText(info.info);
    }

private:
    ButtonBase& m_CloseButton = Bind<ButtonBase>("CloseButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase& m_YesButton = Bind<ButtonBase>("YesButton");
    ButtonBase* m_NoButton = BindOptional<ButtonBase>("NoButton");
    TextBase& m_Title = Bind<TextBase>("Title");
    TextBase& m_Info = Bind<TextBase>("Info");
};

} // namespace Orlep
