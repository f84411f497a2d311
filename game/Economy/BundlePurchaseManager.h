/*
 * Declares the manager that turns purchases into grants, payments and log entries. It keeps no
 * progress of its own: it works on the controllers handed to it, and the public purchase methods
 * combine the private steps for pricing, granting, paying and counting.
 */
#pragma once

#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Server/LogRecords.h"

namespace Orlep {

class IBundleDataRepository;
class ICandyStoreManager;
class IDailyManager;
class IFacilityManager;
class IItemStockController;
class ILogDataManager;
class IPlayerDataController;
class IShopUserDataController;
class IStaminaController;

class BundlePurchaseManager : public IBundlePurchaseManager {
public:
    // The members are references, so copying this struct copies no controller. Whoever builds the
    // manager must keep the objects alive for as long as it is used.
    struct Deps {
        const Engine::IClock& clock;
        ILogDataManager& actionLog;
        const IBundleDataRepository& bundles;
        IPlayerDataController& player;
        IItemStockController& items;
        IStaminaController& stamina;
        IShopUserDataController& shop;
        IFacilityManager& facilities;
        IDailyManager& daily;
        ICandyStoreManager& candyStore;
    };

    explicit BundlePurchaseManager(Deps deps) : m_Deps(deps) {}

    bool CheckStockByBundle(const LogBundleData& bundle) const override;
    bool CheckStockByStoreBundle(const LogStoreBundleData& bundle) const override;
    Result PurchaseBundle(LogBundleId id, LogAction action) override;
    Result PurchaseStoreBundle(LogStoreBundleId id, Decimal price, std::string transactionId, Engine::LocalTime time,
                               std::string currencyCode, LogAction action) override;
    Result CheckContinue(int continueCount, int paidCount) const override;
    Result PurchaseContinue(int continueCount, LogAction action) override;
    Grant AddItem(const LogBundleItemData& item, Engine::LocalTime now) override;

private:
    struct Price {
        // Points into the catalogue and is not owned.
        const LogBundleData* bundle = nullptr;
        // The amount to charge, which exceeds bundle->price for continues beyond the listed ones.
        int coins = 0;
    };
    /// No bundle for a continue that is not for sale.
    Price PriceOfContinue(int continueCount) const;
    // Grants straight away; the returned holdings are meant for the action log.
    std::vector<PurchaseItem> AddItems(const std::vector<LogBundleItemData>& items);
    int Holding(LogItemId id, Engine::LocalTime now) const;
    Engine::LocalTime PeriodEnd(LogItemId id) const;
    void Give(const LogBundleItemData& item);
    void GiveEffect(LogItemId id, int amount);
    void LogFacilities();
    // Expects the affordability check to be done and the items to be granted already.
    void PayAndLog(LogBundleId id, int price, int continueCount, std::vector<PurchaseItem> items, LogAction action);
    void CountPurchase(int ledgerId, const BundleData& bundle);

    Deps m_Deps;
};

} // namespace Orlep
