/*
 * Shows the two parts of an issued code and reports a click on cancel. Set replaces both texts
 * together, so the parts of two codes do not mix.
 */
#pragma once

#include "game/Screens/Account/Handover/MigrationCodeData.h"
#include "game/Screens/Common/Views.h"

namespace Orlep {

class MigrationTransferView final : public ModalViewBase {
public:
    using ModalViewBase::ModalViewBase;

    Stream<> onCancel() { return m_CancelButton.onClick(); }

    void Set(const MigrationCodeData& code) {
        m_UserIdText.SetText(code.userId);
        m_PasswordText.SetText(code.password);
    }

private:
    ButtonBase& m_CancelButton = Bind<ButtonBase>("CancelButton");
    TextBase& m_UserIdText = Bind<TextBase>("UserIdText");
    TextBase& m_PasswordText = Bind<TextBase>("PasswordText");
};

} // namespace Orlep
