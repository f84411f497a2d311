#pragma once

#include "game/Data/BundleIds.h"
#include "game/Data/LogIds.h"
#include "game/Data/UserDataDelivery.h"
#include "game/Server/Decimal.h"

#include <variant>

namespace Orlep {

/// The head of every record of the action log.
struct LogBase {
    int logId = 0;
    LogType logType{};
    LogAction logAction{};
    /// When the record was appended or last merged, as server time text.
    WireText dateTime;
    /// How far the device's time zone was ahead of universal time then, as "+09:00": the game counts a day's limits by
    /// its local day. None in a record from before records kept it.
    WireText utcOffset;

    bool operator==(const LogBase&) const = default;
};

/// An item was set, gained or used. For a timed item `totalAmount` is the seconds left.
struct LogItem : LogBase {
    LogItemId itemId{};
    int amount = 0;
    int totalAmount = 0;

    bool operator==(const LogItem&) const = default;
};

/// What the player holds of an item after a purchase granted it.
struct PurchaseItem {
    LogItemId itemId{};
    int totalAmount = 0;

    bool operator==(const PurchaseItem&) const = default;
};

/// A bundle was bought with coins or given away.
struct LogPurchase : LogBase {
    LogBundleId bundleId{};
    int amount = 0;
    int continueCount = 0;
    /// The free and the paid coins that are left.
    int remainFC = 0;
    int remainPC = 0;
    WireList<PurchaseItem> items;

    bool operator==(const LogPurchase&) const = default;
};

/// A bundle was bought for money.
struct LogStorePurchase : LogBase {
    LogStoreBundleId storeBundleId{};
    Decimal price;
    WireText transactionId;
    WireText timestamp;
    WireText currencyCode;
    WireList<PurchaseItem> items;

    bool operator==(const LogStorePurchase&) const = default;
};

/// A progress value changed.
struct LogUpdateData : LogBase {
    LogDataId logDataId{};
    WireText value;

    bool operator==(const LogUpdateData&) const = default;
};

/// A flag of the collection entry with that server id was set (1) or cleared (0).
struct LogCollection : LogBase {
    int collectionId = 0;
    LogCollectionType logCollectionType{};
    int value = 0;

    bool operator==(const LogCollection&) const = default;
};

/// A present was received.
struct LogPresent : LogBase {
    int presentId = 0;
    LogPresentType logPresentType{};

    bool operator==(const LogPresent&) const = default;
};

/// Any record of the action log. An alternative's position is its tag on the wire.
using LogRecord = std::variant<LogItem, LogPurchase, LogStorePurchase, LogUpdateData, LogCollection, LogPresent>;

inline const LogBase& HeadOf(const LogRecord& record) {
    return std::visit([](const LogBase& head) -> const LogBase& { return head; }, record);
}

} // namespace Orlep
