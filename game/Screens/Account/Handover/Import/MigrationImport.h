#pragma once

#include "game/Screens/Account/Handover/MigrationCodeData.h"
#include "game/Screens/Account/Handover/MigrationModal.h"

namespace Orlep {

class IMigrationImportPresenter;
class ISaveDataManager;

/// Takes an account over by its code. The id that this device will have there is saved before every call, so that the
/// title can settle an import whose outcome never arrived or could not be written.
class MigrationImport final : public MigrationModal {
public:
    MigrationImport(const MigrationContext& context, IMigrationImportPresenter& presenter, ISaveDataManager& saves);

private:
    Task<> RunMigration(MigrationCodeData code);
    /// Nothing if an attempt could not be saved, and so was not made.
    Task<std::optional<RunMigrationApi::Result>> CallUntilDeviceIdIsFree(MigrationCodeData code);
    bool SaveRunningImport(const std::string& userId);
    void Conclude(const RunMigrationApi::Result& outcome);
    void Adopt(const UserDataDelivery& userData);
    void OnMessageClosed();
    bool isImportRunning() const;

    ISaveDataManager& m_Saves;
    bool m_IsMigrationCompleted = false;
};

} // namespace Orlep
