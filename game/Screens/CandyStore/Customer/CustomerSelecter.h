#pragma once

#include "framework/Common/ILogger.h"
#include "game/Data/MasterTable.h"

namespace Engine {
class Random;
}

namespace Orlep {

class ITaskController;

class ICustomerSelector {
public:
    virtual ~ICustomerSelector() = default;

    /// The kind of customer who comes next, with no more coins than remain.
    virtual CustomerMasterData Select(Season season, int remainingCoin) = 0;
};

/// Draws by weight among the kinds that come in this season and by this chapter.
class CustomerSelecter final : public ICustomerSelector {
public:
    struct Deps {
        const MasterTable<CustomerMasterData>& kinds;
        const ITaskController& tasks;
        Engine::Random& random;
        Corvane::ILogger& logger;
    };
    explicit CustomerSelecter(Deps deps) : m_Deps(deps) {}

    CustomerMasterData Select(Season season, int remainingCoin) override;

private:
    Deps m_Deps;
};

} // namespace Orlep
