/*
 * Answers whether ads can be left out or skipped, from a lasting effect count or a timed period in
 * the live shop data. Nothing is cached, so a new grant or an expiry shows at the next call.
 */
#pragma once

#include "game/Data/ShopUserData.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Services/IAdPrivileges.h"

namespace Orlep {

class AdPrivileges final : public IAdPrivileges {
public:
    AdPrivileges(const IShopUserDataController& shop, const Engine::IClock& clock) : m_Shop(shop), m_Clock(clock) {}

    bool isAdFree() const override { return data().effectAdErase > 0 || IsRunning(data().subscriptionAdEraseLimit); }
    bool hasAdSkip() const override { return hasLastingAdSkip() || IsRunning(data().subscriptionAdSkipLimit); }
    bool hasLastingAdSkip() const override { return data().effectAdSkip > 0; }

private:
    const ShopUserData& data() const { return m_Shop.shopUserData(); }
    // The limit itself is already outside the period, so a limit equal to now counts as ended.
    bool IsRunning(Engine::LocalTime limit) const { return m_Clock.Now() < limit; }

    const IShopUserDataController& m_Shop;
    const Engine::IClock& m_Clock;
};

} // namespace Orlep
