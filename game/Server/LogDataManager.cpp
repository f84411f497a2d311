/*
 * Queues a record for each change to the player and turns the queue into bytes for the save and
 * back. A new record takes its head from NextHead, which uses up an id, publishes the action and
 * stamps the time; then it joins the end of the queue. Customer payments may instead be merged
 * into the last three records, found through m_CustomerCoinIndex. That position holds only while
 * no record is taken out, so the methods that take one out reset it.
 */
#include "game/Server/LogDataManager.h"

#include "engine/Core/Log.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/PlayerData.h"
#include "game/Server/ApiUtility.h"

namespace Orlep {
namespace {

/// The zone that a record says the device was in at `time`: the nearest that a country keeps, as the back end takes no
/// other.
std::string ZoneText(const Engine::IClock& clock, Engine::UtcTime time) {
    return DatetimeFormat::ToOffsetText(DatetimeFormat::NearestZone(clock.OffsetAt(time)));
}

} // namespace

void LogDataManager::Load(const std::optional<LogData>& logData) {
    Clear();
    // Set before anything is decoded, so the ids go on from the saved value even when the records
    // turn out to be damaged.
    m_LogIdCounter = logData ? logData->logIdCounter : s_FirstId;
    if (!logData) return;
    try {
        if (!logData->serializedLogList.empty()) {
            for (LogRecord& record : Wire::DecodeLogList(logData->serializedLogList))
                m_LogList.push_back(std::move(record));
        }
        if (!logData->serializedRefusedLogList.empty())
            m_RefusedLogList = Wire::DecodeLogList(logData->serializedRefusedLogList);
    } catch (const Wire::DecodeError& error) {
        // The rest of the save is worth far more than the records that were waiting.
        m_Log.Error(std::string("The saved action log is damaged and is dropped: ") + error.what());
    }
}

LogData LogDataManager::logData() const {
    const Wire::Bytes refused = m_RefusedLogList.empty() ? Wire::Bytes{} : Wire::EncodeLogList(m_RefusedLogList);
    return {Wire::EncodeLogList(GetLogListCopy()), m_LogIdCounter, refused};
}

LogBase LogDataManager::NextHead(LogType type, LogAction action) {
    // Hands out the current id and stores the one after it. After 2147483645 comes 1 again, so an
    // id is unique only among records that are not a whole round apart.
    const int id = std::exchange(m_LogIdCounter, m_LogIdCounter >= s_LastId ? s_FirstId : m_LogIdCounter + 1);
    // Subscribers run before the record is in the queue: one that appended here would get the next
    // id, yet stand ahead of this record.
    m_OnAppend.Publish(action);
    const Engine::UtcTime now = m_Clock.UtcNow();
    return {id, type, action, DatetimeFormat::ToServerText(now), ZoneText(m_Clock, now)};
}

void LogDataManager::AppendInitItem(LogItemId itemId, int amount, LogAction action) {
    m_LogList.emplace_back(LogItem{NextHead(LogType::InitItem, action), itemId, amount, amount});
}

void LogDataManager::AppendGetItem(LogItemId itemId, int amount, int totalAmount, LogAction action) {
    m_LogList.emplace_back(LogItem{NextHead(LogType::GetItem, action), itemId, amount, totalAmount});
}

void LogDataManager::AppendConsumeItem(LogItemId itemId, int amount, int totalAmount, LogAction action) {
    m_LogList.emplace_back(LogItem{NextHead(LogType::ConsumeItem, action), itemId, amount, totalAmount});
}

void LogDataManager::AppendPurchaseItem(LogBundleId bundleId, int amount, int continueCount, int remainFC, int remainPC,
                                        std::vector<PurchaseItem> items, LogAction action) {
    m_LogList.emplace_back(LogPurchase{NextHead(LogType::PurchaseItem, action), bundleId, amount, continueCount,
                                       remainFC, remainPC, std::move(items)});
}

void LogDataManager::AppendStorePurchaseItem(LogStoreBundleId bundleId, Decimal price, std::string transactionId,
                                             Engine::LocalTime timestamp, std::string currencyCode,
                                             std::vector<PurchaseItem> items, LogAction action) {
    m_LogList.emplace_back(LogStorePurchase{
        NextHead(LogType::PurchaseStoreItem, action), bundleId, price, std::move(transactionId),
        ApiUtility::ToServerDateTimeStr(m_Clock, timestamp), std::move(currencyCode), std::move(items)});
}

void LogDataManager::AppendUpdateData(LogDataId logDataId, std::string value, LogAction action) {
    m_LogList.emplace_back(LogUpdateData{NextHead(LogType::UpdateData, action), logDataId, std::move(value)});
}

void LogDataManager::AppendUpdateDataInt(LogDataId logDataId, int value, LogAction action) {
    AppendUpdateData(logDataId, std::to_string(value), action);
}

void LogDataManager::AppendCollection(LogCollectionType type, int collectionId, int value, LogAction action) {
    m_LogList.emplace_back(LogCollection{NextHead(LogType::Collection, action), collectionId, type, value});
}

void LogDataManager::AppendPresentId(LogPresentType type, int presentId, LogAction action) {
    m_LogList.emplace_back(LogPresent{NextHead(LogType::Present, action), presentId, type});
}

void LogDataManager::AppendCustomerCoin(int amount, int totalAmount, int collectedCoin, LogAction action) {
    // Checked first, so that an empty payment uses up no ids and does not touch the times of the
    // earlier records.
    if (amount == 0) return;
    // A first payment into an empty queue ends at index 2, and 2 + 1 equals the size of 3, so the
    // next payment merges. Once another record follows, the size is 4 and the next payment starts
    // three new records.
    const bool endsInPayment = m_CustomerCoinIndex && *m_CustomerCoinIndex + 1 == m_LogList.size();
    if (!endsInPayment) StartCustomerCoinRecords(action);

    const auto last = m_LogList.rbegin();
    // Counted from the end, so the order mirrors StartCustomerCoinRecords; std::get throws if a
    // record is of another type.
    auto& time = std::get<LogUpdateData>(last[2]);
    auto& collected = std::get<LogUpdateData>(last[1]);
    auto& coins = std::get<LogItem>(last[0]);

    const Engine::UtcTime at = m_Clock.UtcNow();
    const std::string now = DatetimeFormat::ToServerText(at);
    const std::string offset = ZoneText(m_Clock, at);
    for (LogBase* head : std::initializer_list<LogBase*>{&time, &collected, &coins}) {
        head->dateTime = now;
        head->utcOffset = offset;
    }
    time.value = now;
    collected.value = std::to_string(collectedCoin);
    // Amounts add up while totals are replaced: payments of 5 and 7 that bring the holding to 105
    // and then 112 leave an amount of 12 and a total of 112.
    coins.amount = AddSaturated(coins.amount, amount);
    coins.totalAmount = totalAmount;
}

void LogDataManager::StartCustomerCoinRecords(LogAction action) {
    // The values here are placeholders that AppendCustomerCoin fills in at once. The coin record
    // must come last, as the index points at it.
    AppendUpdateData(LogDataId::CollectedCoinTime, "", action);
    AppendUpdateData(LogDataId::CollectedCoin, "", action);
    AppendGetItem(LogItemId::FreeCoin, 0, 0, action);
    m_CustomerCoinIndex = m_LogList.size() - 1;
}

void LogDataManager::Remove(int logId) {
    const auto found =
        std::ranges::find(m_LogList, logId, [](const LogRecord& record) { return HeadOf(record).logId; });
    if (found == m_LogList.end()) return;
    m_LogList.erase(found);
    // Erasing shifts positions. If a payment ended at index 4 of 5 records, removing one and
    // appending an unrelated one would give size 5 again, and the next payment would be merged
    // into the wrong records.
    ResetCustomerCoinIndex();
}

void LogDataManager::SetAside(int logId) {
    const auto found =
        std::ranges::find(m_LogList, logId, [](const LogRecord& record) { return HeadOf(record).logId; });
    if (found == m_LogList.end()) return;
    // Moved out before the erase, which ends the life of the element that was found.
    m_RefusedLogList.push_back(std::move(*found));
    m_LogList.erase(found);
    ResetCustomerCoinIndex();
}

void LogDataManager::RemoveList(const std::vector<int>& logIds) {
    for (const int logId : logIds) Remove(logId);
    ResetCustomerCoinIndex();
}

size_t LogDataManager::CountUntaken(const std::vector<int>& takenIds) const {
    // With 4, 5 and 6 queued and 4 and 6 taken, the count is 1. Taken ids that are not in the
    // queue change nothing.
    return std::ranges::count_if(
        m_LogList, [&](const LogRecord& record) { return std::ranges::count(takenIds, HeadOf(record).logId) == 0; });
}

void LogDataManager::Clear() {
    m_LogList.clear();
    m_RefusedLogList.clear();
    ResetCustomerCoinIndex();
}

} // namespace Orlep
