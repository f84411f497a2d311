#include "engine/Core/Format.h"
#include "engine/Core/ScopeGuard.h"
#include "game/Data/ServerData.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/ServerController.h"

namespace Orlep {

using namespace Engine;

namespace {

constexpr std::chrono::seconds s_ProcessLogBlankSeconds{600};
constexpr std::chrono::seconds s_TimeoutSeconds{12};

/// Each costs a few calls to find; the rest wait for the next upload.
constexpr int s_MostSetAsideInAnUpload = 8;

bool IsTooLarge(const ProcessLogApi::Result& outcome) {
    return outcome.error && outcome.error->code == BackendErrorCode::FunctionArgumentTooLarge;
}

bool IsRuleBroken(const ProcessLogApi::Result& outcome) {
    return outcome.isOk() && outcome.result && outcome.result->resultCode == ProcessLogResultCode::RuleBroken;
}

/// The verdict that the game answers by taking the back end's copy as its own, which drops the whole log.
bool IsMalformed(const ProcessLogApi::Result& outcome) {
    using enum ProcessLogResultCode;
    const ProcessLogResultCode code = outcome.result->resultCode;
    return code != OK && code != InvalidTime && code != RuleBroken;
}

std::vector<int> ProcessedIds(const ProcessLogApi::Result& outcome) {
    return outcome.result ? outcome.result->processedLogIdList.value_or(std::vector<int>{}) : std::vector<int>{};
}

} // namespace

bool ServerController::CanProcessLog() const {
    return m_ServerData->processLogTime(m_Deps.clock) + s_ProcessLogBlankSeconds <= m_Deps.clock.Now();
}

// One upload at a time: two at once would send the same records and look for the same refused ones, and a caller that
// waits for the first would take the second's result for its own.
Task<ProcessLogApi::Result> ServerController::ProcessLog() {
    co_await WaitWhile([this] { return m_IsUploading; });
    m_IsUploading = true;
    const ScopeGuard done([this] { m_IsUploading = false; });
    auto outcome = co_await Upload();
    m_OnFinishProcessLog.Publish(outcome);
    co_return outcome;
}

Task<ProcessLogApi::Result> ServerController::Upload() {
    if (!m_IsLogin) co_return {ErrorCode::NotLogin};

    // Coins paid from now on must not be merged into records that are on their way.
    m_Deps.actionLog.ResetCustomerCoinIndex();
    const std::vector<LogRecord> records = m_Deps.actionLog.GetLogListCopy();
    if (records.empty()) co_return {ErrorCode::OK};

    m_ServerData->SetProcessLogTime(m_Deps.clock.Now());
    loop().log().Info(Format("log process : {0}", records.size()));

    std::span unsent = records;
    // The most records that the back end has taken in one call.
    size_t fits = records.size();
    size_t chunkSize = records.size();
    int setAside = 0;
    // The verdict of a malformed chunk holds for the whole upload, which goes on, so that the copy that the game then
    // takes holds all that the back end could take of the log.
    std::optional<ProcessLogApi::Result> malformed;
    std::vector<int> taken;
    // So does that of a clock set ahead, which names only its own records: the game drops them from the log as it stops
    // the hearts. The records after them reach the back end all the same, as a handover needs them to.
    std::optional<ProcessLogApi::Result> ahead;
    std::vector<int> aheadIds;
    const auto verdict = [&](ProcessLogApi::Result last) {
        std::optional<ProcessLogApi::Result>& held = malformed ? malformed : ahead;
        if (!held) return last;
        if (last.isOk() && last.result && last.result->userData) held->result->userData = last.result->userData;
        held->result->processedLogIdList = malformed ? taken : aheadIds;
        return *held;
    };
    // Either holds as well for an upload that stops short, at a failure or at the most records that it sets aside: the
    // back end has judged those records, and the store need not wait an upload to take its verdict. What the back end
    // has yet to take stays in the log, where a caller that needs all of it taken, as a handover does, finds it.
    while (true) {
        const auto chunk = unsent.first(std::min(chunkSize, unsent.size()));
        const auto outcome = co_await SendChunk({chunk.begin(), chunk.end()});
        if (IsTooLarge(outcome) && chunk.size() > 1) {
            chunkSize /= 2;
            fits = chunkSize;
            continue;
        }
        if (!outcome.isOk()) co_return verdict(outcome);

        // A chunk is refused whole. Halving it finds the record at fault, which is kept aside, so that one record
        // does not hold back all that come after it.
        if (IsRuleBroken(outcome)) {
            if (chunk.size() > 1) {
                chunkSize = chunk.size() / 2;
                continue;
            }
            const int logId = HeadOf(chunk.front()).logId;
            loop().log().Warning(Format("The back end refused the log record {0}, which is kept aside", logId));
            m_Deps.actionLog.SetAside(logId);
            unsent = unsent.subspan(1);
            chunkSize = fits;
            if (unsent.empty() || ++setAside >= s_MostSetAsideInAnUpload) co_return verdict(outcome);
            continue;
        }

        const std::vector<int> processed = ProcessedIds(outcome);
        loop().log().Info(Format("processed log : {0}", processed.size()));
        if (processed.empty()) co_return verdict(outcome);

        // A record that the back end did not name stays in the queue, for a later upload. So do the records of a
        // malformed one until the game takes the back end's copy, and those of a clock set ahead until it stops the
        // hearts: a game that stops before then, or a caller that does not take the verdict, sends them again, and the
        // back end answers them again.
        taken.insert(taken.end(), processed.begin(), processed.end());
        unsent = unsent.subspan(chunk.size());
        // Past a malformed one, the clock's verdict is the copy's: it stops the hearts when the game takes it.
        if (IsMalformed(outcome)) {
            if (!malformed) malformed = outcome;
        } else if (outcome.result->resultCode != ProcessLogResultCode::OK && !malformed) {
            if (!ahead) ahead = outcome;
            aheadIds.insert(aheadIds.end(), processed.begin(), processed.end());
        } else {
            m_Deps.actionLog.RemoveList(processed);
        }
        if (unsent.empty()) co_return verdict(outcome);
    }
}

Task<ProcessLogApi::Result> ServerController::SendChunk(std::vector<LogRecord> chunk) {
    const auto request = ProcessLogApi(m_Channel).Request(std::move(chunk));
    co_await WhenAny(request, Delay(s_TimeoutSeconds));
    co_return request.isDone() ? request.result() : ProcessLogApi::Result{ErrorCode::NG};
}

} // namespace Orlep
