/*
 * Holds the action log in memory as a queue of waiting records, a separate list of refused ones
 * and one id counter that all new records share. Load replaces this state and logData hands it
 * back for saving. Load has to come before the first append, because the counter starts at 0,
 * below the first valid id.
 */
#pragma once

#include "game/Server/ILogDataManager.h"

#include <deque>

namespace Engine {
class ILog;
}

namespace Orlep {

class LogDataManager : public ILogDataManager {
public:
    static constexpr int s_FirstId = 1;
    // At or above this value the counter returns to s_FirstId, so adding one cannot overflow an
    // int, even from a larger saved value.
    static constexpr int s_LastId = 0x7FFFFFFD;

    // Both are kept as references, so the clock and the log must outlive this object.
    LogDataManager(const Engine::IClock& clock, Engine::ILog& log) : m_Clock(clock), m_Log(log) {}

    void Load(const std::optional<LogData>& logData) override;
    LogData logData() const override;
    // A snapshot in queue order: later appends, merges and removals do not reach it.
    std::vector<LogRecord> GetLogListCopy() const override { return {m_LogList.begin(), m_LogList.end()}; }

    void AppendInitItem(LogItemId itemId, int amount, LogAction action) override;
    void AppendGetItem(LogItemId itemId, int amount, int totalAmount, LogAction action) override;
    void AppendConsumeItem(LogItemId itemId, int amount, int totalAmount, LogAction action) override;
    void AppendPurchaseItem(LogBundleId bundleId, int amount, int continueCount, int remainFC, int remainPC,
                            std::vector<PurchaseItem> items, LogAction action) override;
    void AppendStorePurchaseItem(LogStoreBundleId bundleId, Decimal price, std::string transactionId,
                                 Engine::LocalTime timestamp, std::string currencyCode, std::vector<PurchaseItem> items,
                                 LogAction action) override;
    void AppendUpdateData(LogDataId logDataId, std::string value, LogAction action) override;
    void AppendUpdateDataInt(LogDataId logDataId, int value, LogAction action) override;
    void AppendCollection(LogCollectionType type, int collectionId, int value, LogAction action) override;
    void AppendCustomerCoin(int amount, int totalAmount, int collectedCoin, LogAction action) override;
    void AppendPresentId(LogPresentType type, int presentId, LogAction action) override;

    void Remove(int logId) override;
    void SetAside(int logId) override;
    std::vector<LogRecord> GetRefusedLogListCopy() const override { return m_RefusedLogList; }
    void RemoveList(const std::vector<int>& logIds) override;
    size_t CountUntaken(const std::vector<int>& takenIds) const override;
    void Clear() override;
    void ResetCustomerCoinIndex() override { m_CustomerCoinIndex.reset(); }
    Engine::Stream<LogAction> onAppend() override { return m_OnAppend; }

private:
    /// Uses up an id.
    LogBase NextHead(LogType type, LogAction action);
    void StartCustomerCoinRecords(LogAction action);

    const Engine::IClock& m_Clock;
    Engine::ILog& m_Log;
    // Oldest first. Appends go to the back, so a search from the front meets the oldest record
    // with an id.
    std::deque<LogRecord> m_LogList;
    // Filled by SetAside in the order of refusal and saved beside the queue, so refused records
    // outlast a restart.
    std::vector<LogRecord> m_RefusedLogList;
    // The id that the next record will take, not the last one used.
    int m_LogIdCounter = 0;
    /// Where the newest customer payment's three records end, while they may still be added to.
    std::optional<size_t> m_CustomerCoinIndex;
    Engine::Subject<LogAction> m_OnAppend;
};

} // namespace Orlep
