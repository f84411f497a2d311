#pragma once

#include "engine/Ui/TextField.h"
#include "game/Screens/Account/Handover/MigrationCodeData.h"
#include "game/Screens/Common/DismissibleView.h"

namespace Orlep {

/// The two fields of a code. The import button works only while both are full.
class MigrationImportView final : public DismissibleView {
public:
    explicit MigrationImportView(Node& node);

    Stream<MigrationCodeData> onImport();

private:
    void SetButtonState();

    ButtonBase& m_ImportButton = Bind<ButtonBase>("ImportButton");
    TextField& m_UserIdInput = Bind<TextField>("UserIdInput");
    TextField& m_PasswordInput = Bind<TextField>("PasswordInput");
};

} // namespace Orlep
