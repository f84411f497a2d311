#include "backend/Account.h"
#include "backend/Claims.h"
#include "backend/CloudFunctions.h"
#include "engine/Core/Format.h"
#include "engine/Core/Json.h"
#include "engine/Core/Log.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Economy/LotteryMasterData.h"
#include "game/Economy/PresentDataRepository.h"
#include "game/Server/LogUtility.h"

#include <algorithm>
#include <limits>

namespace Orlep::Backend {
namespace {

using namespace std::chrono_literals;

/// No time zone explains a record that is further ahead of the clock.
constexpr Engine::TimeSpan ClockTolerance = 24h;
/// How long hearts stop recovering for a player who has set the clock forward.
constexpr Engine::TimeSpan ClockPenalty = 24h;
/// How far ahead of the back end's own time a game's clock may run. A device that sets its clock from the network is
/// within seconds of it, and one that has drifted for weeks within a minute or two. It is also all that a game whose
/// clock is set ahead gains: a period that much longer, a day's counts that much before 05:00.
constexpr Engine::TimeSpan ClockAllowance = 5min;
/// How long before the back end's own time a record counts on its own day. A game that has been offline longer counts
/// what it did before on the first of those days, as far as that day's quotas go.
constexpr Engine::TimeSpan LongestAbsence = std::chrono::days(30);

/// By the back end's own time: the game's clock is the player's to set, and may not date a grant, or a day's counts,
/// any later.
Engine::UtcTime LatestRecordTime(const Call& call) {
    return call.now + ClockAllowance;
}

bool FailsClockTest(const Call& call, const LogRecord& record) {
    const auto time = ParseTime(HeadOf(record).dateTime, call.clock);
    return time && *time > call.clock.UtcNow() + ClockTolerance;
}

ProcessLogResultCode Verdict(bool anyMalformed, bool anyFromTheFuture) {
    using enum ProcessLogResultCode;
    if (anyMalformed) return anyFromTheFuture ? InvalidOpAndTime : InvalidOperation;
    return anyFromTheFuture ? InvalidTime : OK;
}

/// What the back end knows that the record is held to, with the presents on offer now.
Knowledge KnowledgeOf(const Call& call, const Account& account) {
    PresentDataRepository presents(call.log);
    const auto forAll = call.titleData.find(TitleDataKey::PresentAllMaster);
    if (forAll != call.titleData.end()) presents.LoadData(forAll->second, LogPresentType::All);
    presents.LoadData(account.UserData(UserDataKey::PresentUser).value_or(""), LogPresentType::User);
    return {call.clock,
            LatestRecordTime(call),
            call.now - LongestAbsence,
            std::max(call.now - call.clock.UtcNow(), Engine::TimeSpan::zero()),
            call.bundles,
            call.parameter,
            presents.Get(LogPresentType::All),
            presents.Get(LogPresentType::User),
            call.now};
}

PlayerCopy CopyOfCaller(const Call& call) {
    return Account(call.database, call.session.playerId).LoadCopy();
}

} // namespace

ProcessLogResponse ProcessLog(const Call& call, const ProcessLogRequest& request) {
    Account account = Account::WritableBy(call.database, call.session);
    PlayerCopy copy = account.LoadCopy();
    const Knowledge knowledge = KnowledgeOf(call, account);
    std::vector<int> receivedIds;
    std::vector<int> malformedIds;
    // From the future, whether kept now or sent again.
    std::vector<int> aheadIds;
    bool anyUnheard = false;
    bool anyNewAhead = false;

    call.database.Run("SAVEPOINT chunk");
    try {
        for (const LogRecord& record : request.logList.value_or(std::vector<LogRecord>{})) {
            const int logId = HeadOf(record).logId;
            receivedIds.push_back(logId);
            if (!account.StoreRecord(record)) {
                anyUnheard |= std::ranges::count(copy.ledger.malformedIds, logId) > 0;
                if (std::ranges::count(copy.ledger.aheadIds, logId) > 0) aheadIds.push_back(logId);
                continue;
            }
            // A game that took the copy numbers its records on from it, and may give a malformed record's id to one of
            // its own, which is answered as itself when it comes again.
            std::erase(copy.ledger.malformedIds, logId);
            std::erase(copy.ledger.aheadIds, logId);
            if (!copy.Apply(record, knowledge)) malformedIds.push_back(logId);
            if (FailsClockTest(call, record)) {
                aheadIds.push_back(logId);
                anyNewAhead = true;
            }
        }
    } catch (const BrokenRule& error) {
        call.log.Info(
            Engine::Format("ProcessLog refuses a chunk at the record {0}: {1}", receivedIds.back(), error.what()));
        // Nothing of the chunk is kept, and nothing is named as processed, so the game keeps it all.
        call.database.Run("ROLLBACK TO chunk");
        PlayerCopy kept = account.LoadCopy();
        // A record refused alone is the one that the game keeps aside, with what it gained: the records after it hold
        // that too.
        if (request.logList->size() == 1) {
            kept.NoteRefused(request.logList->front(), knowledge);
            account.StoreCopy(kept);
        }
        return {ProcessLogResultCode::RuleBroken, std::vector<int>{}, kept.Deliver(call.clock)};
    }
    call.database.Run("RELEASE chunk");
    copy.ledger.heardAt = call.now;
    // A game whose clock runs ahead has its hearts stopped for a while. One that sends such a record again missed the
    // answer, and is answered again, with the penalty that it was given then.
    if (anyNewAhead) copy.data.staminaUnrecoverLimit = DatetimeFormat::ToServerText(call.clock.UtcNow() + ClockPenalty);
    if (!aheadIds.empty()) copy.ledger.aheadIds = aheadIds;
    // The game takes this copy as its own at a malformed record, and goes on from what it holds. One that sends such a
    // record again missed the answer, and is answered again.
    if (!malformedIds.empty()) {
        copy.ledger.stated.clear();
        copy.ledger.malformedIds = malformedIds;
    }
    const bool anyMalformed = anyUnheard || !malformedIds.empty();

    account.StoreCopy(copy);
    return {Verdict(anyMalformed, !aheadIds.empty()), std::move(receivedIds), copy.Deliver(call.clock)};
}

DeleteLogResponse DeleteLog(const Call& call, const DeleteLogRequest& request) {
    Account account = Account::WritableBy(call.database, call.session);
    for (const int logId : request.logIdList.value_or(std::vector<int>{})) account.DeleteRecords(logId);
    return {DeleteLogResultCode::OK};
}

DeleteAccountResponse DeleteAccount(const Call& call) {
    Account(call.database, call.session.playerId).Delete();
    return {DeleteAccountResultCode::OK};
}

LoadUserDataResponse LoadUserData(const Call& call) {
    return {LoadUserDataResultCode::OK, CopyOfCaller(call).Deliver(call.clock)};
}

LotteryStoreResponse LotteryStore(const Call& call) {
    const auto text = call.titleData.find(TitleDataKey::BargainMaster);
    const auto master = text == call.titleData.end() ? LotteryMasterData{} : LotteryMasterData::Parse(text->second);
    // The game draws its offers itself, so this only reports the last one that it logged.
    const UserDataDelivery copy = CopyOfCaller(call).data;
    return {LotteryStoreResultCode::OK, copy.bargainBundleId, copy.bargainLotteryTime, master.cycle, master.span};
}

std::string GetCoinStat(const Call& call) {
    const auto capped = [](std::int64_t sum) { return std::min<std::int64_t>(sum, std::numeric_limits<int>::max()); };
    const PlayerCopy copy = CopyOfCaller(call);

    Engine::Json stats;
    for (const auto& [id, flow] :
         {std::pair(LogItemId::FreeCoin, copy.freeCoins), {LogItemId::PaidCoin, copy.paidCoins}}) {
        const std::string code = LogItemUtility::GetServerId(id);
        stats.Set(code,
                  Engine::Json::Object(
                      {{"currencyCode", code}, {"amountGet", capped(flow.gained)}, {"amountUse", capped(flow.used)}}));
    }
    return stats.Dump();
}

} // namespace Orlep::Backend
