#pragma once

#include "engine/Services/IBackend.h"

namespace Orlep {

class LotteryMasterManager;

/// The three masters from which the timed offers are drawn. They arrive with every login.
class ILotteryMasterRepository {
public:
    virtual ~ILotteryMasterRepository() = default;

    /// Whether the last title data held all three masters, in readable form.
    virtual bool enable() const = 0;
    virtual void Load(const Engine::BackendData& titleData) = 0;

    virtual LotteryMasterManager& bargainMaster() = 0;
    virtual LotteryMasterManager& recommendMaster() = 0;
    virtual LotteryMasterManager& adRewardMaster() = 0;
};

} // namespace Orlep
