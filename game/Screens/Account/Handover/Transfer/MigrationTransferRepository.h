#pragma once

#include "game/Screens/Account/Handover/MigrationCodeData.h"

namespace Orlep {

/// The code that was issued last; empty before the first.
class IMigrationTransferRepository {
public:
    virtual ~IMigrationTransferRepository() = default;

    virtual const MigrationCodeData& codeData() const = 0;
    virtual void SetData(std::string userId, std::string password) = 0;
};

class MigrationTransferRepository final : public IMigrationTransferRepository {
public:
    const MigrationCodeData& codeData() const override { return m_CodeData; }
    void SetData(std::string userId, std::string password) override {
        m_CodeData = {std::move(userId), std::move(password)};
    }

private:
    MigrationCodeData m_CodeData;
};

} // namespace Orlep
