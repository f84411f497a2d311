#pragma once

#include "game/Screens/Account/Handover/MigrationCodeData.h"
#include "game/Screens/Account/Handover/MigrationModal.h"

namespace Orlep {

class IMigrationTransferPresenter;

/// Shows the code and keeps the back end's offer alive. That call is also how this device learns that the other one
/// has taken the account. A call that fails is not reported: the next one follows on the clock.
class MigrationTransfer final : public MigrationModal {
public:
    MigrationTransfer(const MigrationContext& context, IMigrationTransferPresenter& presenter,
                      const IMigrationTransferRepository& repository);

    Task<> Begin() override;
    void Tick(float deltaTime) override;

private:
    static constexpr float s_CallAliveBlankSeconds = 30;

    bool IsCallAliveApi() const;
    void OnAliveAnswer(const AliveMigrationApi::Result& answer);
    void OnMessageClosed();
    Task<> CommonOnCancel();

    IMigrationTransferPresenter& m_Presenter;
    const IMigrationTransferRepository& m_Repository;
    float m_TotalDeltaTime = 0;
    bool m_IsWaitAlive = false;
    bool m_IsWaitCancel = false;
    bool m_IsAliveError = false;
    bool m_IsResetSave = false;
};

} // namespace Orlep
