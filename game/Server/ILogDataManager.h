#pragma once

#include "engine/Core/Stream.h"
#include "engine/Core/Time.h"
#include "game/Data/LogData.h"
#include "game/Server/LogRecords.h"

namespace Orlep {

/// The action log: a record of every change to the player, queued until the back end has taken it.
/// Each append stamps its record with the next id and the time. `totalAmount` is the holding after the change.
class ILogDataManager {
public:
    virtual ~ILogDataManager() = default;

    /// Replaces the queue. Without saved data the ids start again; damaged bytes are logged and leave it empty.
    virtual void Load(const std::optional<LogData>& logData) = 0;
    virtual LogData logData() const = 0;
    virtual std::vector<LogRecord> GetLogListCopy() const = 0;

    virtual void AppendInitItem(LogItemId itemId, int amount, LogAction action) = 0;
    virtual void AppendGetItem(LogItemId itemId, int amount, int totalAmount, LogAction action) = 0;
    virtual void AppendConsumeItem(LogItemId itemId, int amount, int totalAmount, LogAction action) = 0;
    virtual void AppendPurchaseItem(LogBundleId bundleId, int amount, int continueCount, int remainFC, int remainPC,
                                    std::vector<PurchaseItem> items, LogAction action) = 0;
    virtual void AppendStorePurchaseItem(LogStoreBundleId bundleId, Decimal price, std::string transactionId,
                                         Engine::LocalTime timestamp, std::string currencyCode,
                                         std::vector<PurchaseItem> items, LogAction action) = 0;
    virtual void AppendUpdateData(LogDataId logDataId, std::string value, LogAction action) = 0;
    virtual void AppendUpdateDataInt(LogDataId logDataId, int value, LogAction action) = 0;
    /// `collectionId` is the entry's server id.
    virtual void AppendCollection(LogCollectionType type, int collectionId, int value, LogAction action) = 0;
    /// Customers pay often, so payments that follow each other directly share their three records.
    virtual void AppendCustomerCoin(int amount, int totalAmount, int collectedCoin, LogAction action) = 0;
    virtual void AppendPresentId(LogPresentType type, int presentId, LogAction action) = 0;

    /// Removes the oldest record with that id, if there is one.
    virtual void Remove(int logId) = 0;
    /// Moves the oldest record with that id out of the queue, among those that the back end refused.
    virtual void SetAside(int logId) = 0;
    virtual std::vector<LogRecord> GetRefusedLogListCopy() const = 0;
    virtual void RemoveList(const std::vector<int>& logIds) = 0;
    /// How many queued records have none of these ids: with the ids that the back end has named as taken, how many it
    /// has yet to take.
    virtual size_t CountUntaken(const std::vector<int>& takenIds) const = 0;
    /// Empties the queue and the refused records. The ids go on where they were.
    virtual void Clear() = 0;
    /// Makes the next customer's payment start records of its own.
    virtual void ResetCustomerCoinIndex() = 0;

    /// Published as each record is started, before it is queued. A customer's payment that joins the records of the
    /// one before it publishes nothing.
    virtual Engine::Stream<LogAction> onAppend() = 0;
};

} // namespace Orlep
