#pragma once

#include "engine/Core/Time.h"
#include "game/Data/BundleIds.h"
#include "game/Data/LogIds.h"

#include <optional>

namespace Orlep {

struct ShopUserData;

/// What the player has bought that lasts: the counts of limited bundles, the effects and the timed subscriptions.
/// A bundle id here is the number of a coin bundle or of a store bundle.
class IShopUserDataController {
public:
    virtual ~IShopUserDataController() = default;

    /// The reference stays valid across Load.
    virtual const ShopUserData& shopUserData() const = 0;
    virtual void Load(const ShopUserData& data) = 0;

    /// As stored, whether or not a daily reset is due.
    virtual int GetBundleBuyedAmount(int bundleId) const = 0;
    virtual std::optional<Engine::LocalTime> GetBundleBuyedTime(int bundleId) const = 0;
    /// With `isReset` the earlier purchases no longer count.
    virtual void AddBundleBuyedAmount(int bundleId, int amount, Engine::LocalTime dateTime, bool isReset) = 0;
    /// An id that is no lasting effect changes nothing.
    virtual void AddEffectStock(LogItemId id, int amount) = 0;

    /// Whether a daily bundle's count starts again, since it has not been bought on this game day.
    virtual bool IsResetStock(int bundleId, LogStockResetType resetType) const = 0;
    /// Whether one more purchase is allowed. A stock of 0 has no limit.
    virtual bool CheckStock(int bundleId, int stock, LogStockResetType resetType) const = 0;

    // Each extends its period, from now if it is over, and returns the new end.
    virtual Engine::LocalTime AddSubscriptionAdSkipTime(int seconds) = 0;
    virtual Engine::LocalTime AddSubscriptionAdEraseTime(int seconds) = 0;
    virtual Engine::LocalTime AddSubscriptionMove3Time(int seconds) = 0;
};

} // namespace Orlep
