/*
 * Declares the owner of the three offer masters, which are built empty and then filled together by
 * `Load`.
 */
#pragma once

#include "game/Economy/LotteryMasterManager.h"
#include "game/Server/ILotteryMasterRepository.h"

namespace Engine {
class ILog;
}

namespace Orlep {

class LotteryMasterRepository : public ILotteryMasterRepository {
public:
    struct Deps {
        Engine::ILog& log;
        const Engine::IClock& clock;
        Engine::Random& random;
        const IShopUserDataController& shop;
        const IBundleDataRepository& bundles;
    };

    explicit LotteryMasterRepository(Deps deps);

    // False until a `Load` has read all three masters, and false again after one that fails for
    // any of them.
    bool enable() const override { return m_Enable; }
    void Load(const Engine::BackendData& titleData) override;

    // Refers to a member, so it stays valid across loads, while its numbers and rows may change.
    LotteryMasterManager& bargainMaster() override { return m_Bargain; }
    LotteryMasterManager& recommendMaster() override { return m_Recommend; }
    LotteryMasterManager& adRewardMaster() override { return m_AdReward; }

private:
    bool LoadMaster(LotteryMasterManager& master, const Engine::BackendData& titleData);

    Engine::ILog& m_Log;
    LotteryMasterManager m_Bargain;
    LotteryMasterManager m_Recommend;
    LotteryMasterManager m_AdReward;
    bool m_Enable = false;
};

} // namespace Orlep
