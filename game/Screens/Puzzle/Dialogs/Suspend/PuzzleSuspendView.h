/*
 * Holds the suspend dialog's three buttons and its two contents, of which the second replaces the
 * first after the first press on finish.
 */
#pragma once

#include "game/Screens/Common/Views.h"

namespace Orlep {

class PuzzleSuspendView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onClose() { return m_MaskButton.onClick(); }
    Stream<> onContinue() { return m_ContinueButton.onClick(); }
    Stream<> onFinish() { return m_FinishButton.onClick(); }

    /// Nothing turns it back.
    void ChangeRewardContent() {
        // Only the contents change places. The finish button is bound separately, and its next
        // press reaches the same stream.
        m_NormaContentRoot.SetActive(false);
        m_RewardContentRoot.SetActive(true);
    }

private:
    ButtonBase& m_MaskButton = Bind<ButtonBase>("MaskButton");
    ButtonBase& m_FinishButton = Bind<ButtonBase>("FinishButton");
    ButtonBase& m_ContinueButton = Bind<ButtonBase>("ContinueButton");
    Node& m_NormaContentRoot = BindNode("NormalContent");
    Node& m_RewardContentRoot = BindNode("RewardContent");
};

} // namespace Orlep
