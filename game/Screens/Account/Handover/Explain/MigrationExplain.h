#pragma once

#include "game/Screens/Account/Handover/MigrationCodeData.h"
#include "game/Screens/Account/Handover/MigrationModal.h"

namespace Orlep {

class ILogDataManager;
class MigrationExplainPresenter;

/// Explains how an account is given away, and issues the code.
class MigrationExplain final : public MigrationModal {
public:
    MigrationExplain(const MigrationContext& context, MigrationExplainPresenter& presenter,
                     IMigrationTransferRepository& transferRepository, const ILogDataManager& actionLog);

private:
    Task<> PrepareTransfer();
    /// Uploads until the back end has taken every record of the log. A failure when it cannot.
    Task<ProcessLogApi::Result> UploadTheWholeLog();

    IMigrationTransferRepository& m_TransferRepository;
    const ILogDataManager& m_ActionLog;
};

} // namespace Orlep
