#pragma once

#include "engine/Core/Time.h"

#include <memory>
#include <vector>

namespace Orlep {

struct LotteryUserData;

/// The timed offers: a bargain, a recommended bundle and the grandmother's three rewards for a video.
/// There are none until a login has brought their masters.
class ILotteryDataManager {
public:
    virtual ~ILotteryDataManager() = default;

    /// The live record, which the save shares. Never null.
    virtual const std::shared_ptr<LotteryUserData>& lotteryUserData() const = 0;
    virtual void Load(std::shared_ptr<LotteryUserData> data) = 0;

    // The current offer, drawn anew when that is due: a store bundle id or 0, and three coin bundle ids or none.
    virtual int LotteryBargain(Engine::LocalTime now) = 0;
    virtual int LotteryRecommend(Engine::LocalTime now) = 0;
    virtual std::vector<int> LotteryAdReward(Engine::LocalTime now) = 0;

    // Whether a new draw is due.
    virtual bool IsLotteryBargain(Engine::LocalTime now) const = 0;
    virtual bool IsLotteryRecommend(Engine::LocalTime now) const = 0;
    virtual bool IsLotteryAdReward(Engine::LocalTime now) const = 0;

    // Whether the offer may be put before the player unasked.
    virtual bool IsViewBargain(Engine::LocalTime now) const = 0;
    virtual bool IsViewRecommend(Engine::LocalTime now) const = 0;
    virtual bool IsViewAdReward(Engine::LocalTime now) const = 0;

    // Whether it may be bought or taken.
    virtual bool IsBuyBargain(Engine::LocalTime now) const = 0;
    virtual bool IsBuyRecommend(Engine::LocalTime now) const = 0;
    virtual bool IsBuyAdReward(Engine::LocalTime now) const = 0;

    // These only mark the offer as taken; the purchase manager grants it.
    virtual void BuyBargain(Engine::LocalTime now) = 0;
    virtual void BuyAdReward(Engine::LocalTime now) = 0;

    // These record a showing.
    virtual void ViewBargain(Engine::LocalTime now) = 0;
    virtual void ViewRecommend(Engine::LocalTime now) = 0;
    virtual void ViewAdReward(Engine::LocalTime now) = 0;

    virtual int GetBargainRemainSeconds(Engine::LocalTime now) const = 0;
};

} // namespace Orlep
