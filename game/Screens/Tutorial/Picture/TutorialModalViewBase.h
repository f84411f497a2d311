#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

/// A view of the picture tutorial.
class ITutorialModalViewBase : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    /// The player has finished reading.
    virtual Stream<> onClick() = 0;
};

/// One picture, which any tap closes.
class TutorialModalViewBase final : public ITutorialModalViewBase {
public:
    using ITutorialModalViewBase::ITutorialModalViewBase;

    Stream<> onClick() override { return Merge(m_Button.onClick(), m_MaskButton.onClick(), m_WindowButton.onClick()); }

private:
    ButtonBase& m_Button = Bind<ButtonBase>("NextButton");
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase& m_WindowButton = Bind<ButtonBase>("WindowButton");
};

} // namespace Orlep
