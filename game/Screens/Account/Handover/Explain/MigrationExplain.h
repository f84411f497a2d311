#pragma once

#include "game/Screens/Account/Handover/MigrationCodeData.h"
#include "game/Screens/Account/Handover/MigrationModal.h"

namespace Orlep {

class MigrationExplainPresenter;

/// Explains how an account is given away, and issues the code.
class MigrationExplain final : public MigrationModal {
public:
    MigrationExplain(const MigrationContext& context, MigrationExplainPresenter& presenter,
                     IMigrationTransferRepository& transferRepository);

private:
    Task<> PrepareTransfer();

    IMigrationTransferRepository& m_TransferRepository;
};

} // namespace Orlep
