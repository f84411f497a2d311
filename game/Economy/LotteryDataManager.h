/*
 * Declares the keeper of one player's timed offers, with all its state in a single shared
 * `LotteryUserData`. The `Lottery` methods draw or return the stored offer, the `IsView` and
 * `IsBuy` methods judge it at a given time, and the `View` and `Buy` methods record what the
 * player did. Call the matching `Lottery` method first: once a cycle is over, the judging methods
 * answer false until a new draw is stored.
 */
#pragma once

#include "game/Data/LogIds.h"
#include "game/Economy/ILotteryDataManager.h"

namespace Engine {
class ILog;
}

namespace Orlep {

class IBundleDataRepository;
class ILogDataManager;
class ILotteryMasterRepository;
class IShopUserDataController;
class ITutorialManager;
class LotteryMasterManager;

/// A draw that yields nothing leaves the stored offer and its time, so the next request draws again.
class LotteryDataManager : public ILotteryDataManager {
public:
    // These are references and the manager keeps them, so each object must outlive it.
    struct Deps {
        Engine::ILog& log;
        const Engine::IClock& clock;
        ILotteryMasterRepository& masters;
        ILogDataManager& actionLog;
        const ITutorialManager& tutorials;
        const IShopUserDataController& shop;
        const IBundleDataRepository& bundles;
    };

    explicit LotteryDataManager(Deps deps);

    // `Load` swaps in another object, so a pointer copied before it still refers to the old data.
    const std::shared_ptr<LotteryUserData>& lotteryUserData() const override { return m_Data; }
    void Load(std::shared_ptr<LotteryUserData> data) override;

    // 0 when the masters are disabled or nothing could be drawn.
    int LotteryBargain(Engine::LocalTime now) override;
    int LotteryRecommend(Engine::LocalTime now) override;
    // Empty, or the whole set of ids.
    std::vector<int> LotteryAdReward(Engine::LocalTime now) override;

    bool IsLotteryBargain(Engine::LocalTime now) const override;
    bool IsLotteryRecommend(Engine::LocalTime now) const override;
    bool IsLotteryAdReward(Engine::LocalTime now) const override;

    bool IsViewBargain(Engine::LocalTime now) const override;
    bool IsViewRecommend(Engine::LocalTime now) const override;
    bool IsViewAdReward(Engine::LocalTime now) const override;

    bool IsBuyBargain(Engine::LocalTime now) const override;
    bool IsBuyRecommend(Engine::LocalTime now) const override;
    bool IsBuyAdReward(Engine::LocalTime now) const override;

    void BuyBargain(Engine::LocalTime now) override;
    void BuyAdReward(Engine::LocalTime now) override;

    void ViewBargain(Engine::LocalTime now) override;
    void ViewRecommend(Engine::LocalTime now) override;
    void ViewAdReward(Engine::LocalTime now) override;

    int GetBargainRemainSeconds(Engine::LocalTime now) const override;

private:
    // Shared by the bargain and the recommended offer, whose masters both name store bundles.
    int DrawStoreBundle(LotteryMasterManager& master, Engine::LocalTime now);
    std::vector<int> DrawAdRewards(Engine::LocalTime now);
    // Server names, since that is what the master's rows hold.
    std::vector<std::string> GetExcludeAdRewardBundleIds() const;
    void LogBadRow(const LotteryMasterManager& master, const std::exception& error);
    void LogDraw(LogDataId idKey, std::string ids, LogDataId timeKey, Engine::LocalTime now);

    /// Whether there is an offer from a draw that is still in force, and the player can have it.
    bool HasBargain(Engine::LocalTime now) const;
    bool HasAdReward(Engine::LocalTime now) const;
    bool IsStoreBundleInStock(int id) const;
    Engine::LocalTime BargainEnd() const;

    Deps m_Deps;
    // Never null, from the constructor on.
    std::shared_ptr<LotteryUserData> m_Data;
};

} // namespace Orlep
