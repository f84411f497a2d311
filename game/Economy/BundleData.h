#pragma once

#include "game/Data/BundleIds.h"
#include "game/Data/LogIds.h"

#include <string>
#include <vector>

namespace Orlep {

/// One item of a bundle: a count of something, or a period in seconds.
struct LogBundleItemData {
    LogItemId logItemId{};
    int amount = 0;
    int duration = 0;

    bool isDurationEffect() const { return duration > 0; }
};

/// What coin bundles and store bundles have in common.
struct BundleData {
    /// In coins. A store bundle has 0 here and its real price in the price list.
    int price = 0;
    /// The discount to show, in percent.
    int priceRate = 0;
    /// Purchases allowed, with 0 for no limit.
    int stock = 0;
    LogStockResetType resetType = LogStockResetType::None;
    /// Keys of the "UI" table. The catch-phrase key is "None" where there is no catch-phrase.
    std::string nameKey;
    std::string descriptionKey;
    std::string commercialKey;
    /// Granted and logged in this order.
    std::vector<LogBundleItemData> itemList;
};

struct LogBundleData : BundleData {
    LogBundleId logBundleId{};

    /// Its number in the stock ledger.
    int ledgerId() const { return static_cast<int>(logBundleId); }
};

struct LogStoreBundleData : BundleData {
    LogStoreBundleId logStoreBundleId{};
    std::string storeId;

    int ledgerId() const { return static_cast<int>(logStoreBundleId); }
};

} // namespace Orlep
