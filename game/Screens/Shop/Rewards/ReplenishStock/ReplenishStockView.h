/*
 * Shows a video offer with a countdown to a reset time. Open with arguments stores that time,
 * picks the text and sets up the video button before the base view opens, and OnUpdate then keeps
 * the countdown current.
 */
#pragma once

#include "engine/Core/Time.h"
#include "game/Screens/Shop/Rewards/VideoOffer.h"

namespace Orlep {

class ReplenishStockView final : public VideoOfferView {
public:
    struct Deps {
        const IClock& clock;
    };
    ReplenishStockView(Node& node, Deps deps) : VideoOfferView(node), m_Clock(deps.clock) {}

    Task<> Open() override { return RefuseOpenWithoutArguments(*this); }
    Task<> Open(bool hasAdSkip, LocalTime resetTime, int adCount) {
        // Set first, because waitText() on the next line already reads it.
        m_ResetTime = resetTime;
        m_Description.SetKey(hasAdSkip ? "STR_REPLENISH_STOCK_DESC_SKIP" : "STR_REPLENISH_STOCK_DESC", waitText());
        videoButton().SetAdSkip(hasAdSkip);
        ShowVideosLeft(adCount);
        return VideoOfferView::Open();
    }

private:
    // Only the argument changes, so the key chosen at opening stays.
    void OnUpdate() override { m_Description.SetArguments(waitText()); }
    std::string waitText() const { return WaitText(TotalSeconds(m_ResetTime - m_Clock.Now())); }

    const IClock& m_Clock;
    LocalTime m_ResetTime;
    TextBase& m_Description = Bind<TextBase>("Description");
};

} // namespace Orlep
