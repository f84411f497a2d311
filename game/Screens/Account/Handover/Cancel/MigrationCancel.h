#pragma once

#include "game/Screens/Account/Handover/MigrationModal.h"

namespace Orlep {

class MigrationCancelPresenter;

/// Asks, above the code, whether to withdraw it. It ignores the back key.
class MigrationCancel final : public MigrationModal {
public:
    MigrationCancel(const MigrationContext& context, MigrationCancelPresenter& presenter);

private:
    Task<> CancelProc();
    void OnMessageClosed();

    /// Whether the message tells of a failed call. Otherwise the account was already gone.
    bool m_IsRetry = false;
};

} // namespace Orlep
