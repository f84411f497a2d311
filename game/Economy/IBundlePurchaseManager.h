#pragma once

#include "engine/Core/Time.h"
#include "game/Economy/BundleData.h"
#include "game/Server/Decimal.h"

namespace Orlep {

/// The one place where bundles and items reach the player. A refused purchase changes nothing.
/// Barriers and season changes are only reported: whoever grants one applies it.
class IBundlePurchaseManager {
public:
    enum class Result { OK = 0, InvalidId = 1, ShortageCoin = 2, OutOfStock = 3 };

    /// What the player held around a grant: a count, or the seconds left of a timed item.
    struct Grant {
        int before = 0;
        int after = 0;
    };

    virtual ~IBundlePurchaseManager() = default;

    virtual bool CheckStockByBundle(const LogBundleData& bundle) const = 0;
    virtual bool CheckStockByStoreBundle(const LogStoreBundleData& bundle) const = 0;

    virtual Result PurchaseBundle(LogBundleId id, LogAction action) = 0;
    /// Grants a bundle that has been paid for. The facts of the payment only go into the action log.
    virtual Result PurchaseStoreBundle(LogStoreBundleId id, Decimal price, std::string transactionId,
                                       Engine::LocalTime time, std::string currencyCode, LogAction action) = 0;
    /// Whether the continues of a stage after the paid ones, up to the n-th counted from 1, could all be paid for now.
    /// Pays nothing.
    virtual Result CheckContinue(int continueCount, int paidCount) const = 0;
    /// Pays for the n-th continue of a stage, counted from 1.
    virtual Result PurchaseContinue(int continueCount, LogAction action) = 0;
    /// Grants one item, and leaves the logging of it to the caller.
    virtual Grant AddItem(const LogBundleItemData& item, Engine::LocalTime now) = 0;
};

} // namespace Orlep
