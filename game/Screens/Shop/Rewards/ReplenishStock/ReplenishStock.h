/*
 * Offers a refill of the stock for a video, showing the next reset time and the refills left for
 * the day.
 */
#pragma once

#include "game/Data/GameDay.h"
#include "game/Player/IDailyManager.h"
#include "game/Screens/Shop/Rewards/ReplenishStock/ReplenishStockPresenter.h"

namespace Orlep {

/// Refills the store's stock before the next game day would, for a video.
class ReplenishStock final : public VideoOfferModal {
public:
    struct Deps {
        const RewardedVideoContext& videos;
        IReplenishStockPresenter& presenter;
        IDailyManager& daily;
        const IClock& clock;
    };
    explicit ReplenishStock(Deps deps)
        : VideoOfferModal(deps.videos, ModalIndex::ReplenishStock, deps.presenter), m_Deps(deps) {}

    Task<> Begin() override {
        // The reset time is worked out once, when the dialog begins, from the clock in Deps.
        return m_Deps.presenter.Open(hasAdSkip(), GameDay::GetNextResetTime(m_Deps.clock.Now()),
                                     m_Deps.daily.dailyAdStock());
    }

private:
    // One reward does both: it fills the stock and takes one off the daily count that Begin shows.
    void GrantReward() override {
        m_Deps.daily.ReplenishStock();
        m_Deps.daily.SubDailyAdStock();
    }

    Deps m_Deps;
};

} // namespace Orlep
