#include "game/Screens/CandyStore/Page/ProcessLogGate.h"

#include "game/Player/IStaminaController.h"
#include "game/Save/ISaveDataManager.h"
#include "game/Screens/CandyStore/TitleExit.h"
#include "game/Screens/Common/IMaskControllers.h"
#include "game/Screens/Common/IMigrationMessage.h"
#include "game/Server/ApiUtility.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {
namespace {

/// Marks the store as the opener of the message dialog.
constexpr ScreenIndex FromStore = ModalIndex::Empty;

/// The longest that the player waits behind the mask: as long as the back end has to answer one chunk. An upload that
/// takes longer, as one does that finds and sets aside the records that the back end refuses, goes on while the player
/// plays, and its verdict is taken when it comes; so does one for a fresh copy, whose copy the verdict takes when it
/// comes.
constexpr std::chrono::seconds LongestWait{12};

struct MessageKeys {
    std::string_view title;
    std::string_view message;
};

MessageKeys KeysOf(ProcessLogResultCode resultCode) {
    using enum ProcessLogResultCode;
    switch (resultCode) {
    case InvalidOperation: return {"STR_LOG_ERROR_CHEAT_TITLE", "STR_LOG_ERROR_CHEAT_DESC"};
    case InvalidTime: return {"STR_LOG_ERROR_TIME_TITLE", "STR_LOG_ERROR_TIME_DESC"};
    case InvalidOpAndTime: return {"STR_LOG_ERROR_DOUBLE_TITLE", "STR_LOG_ERROR_DOUBLE_DESC"};
    default: return {};
    }
}

} // namespace

ProcessLogGate::ProcessLogGate(Deps deps) : ScreenBase(deps.context), m_Deps(deps) {
    Listen(deps.server.onFinishProcessLog(), [this](const ProcessLogApi::Result& upload) { return Receive(upload); });
    Listen(deps.message.onClose(), [this](ScreenIndex fromIndex) {
        if (fromIndex == FromStore) m_Deps.titleExit.MoveScene().Forget();
    });
}

void ProcessLogGate::Reset() {
    // An upload that an earlier visit went on from gives its verdict to this one, which no other may start before it,
    // and so does one whose verdict came while the player was away from the store.
    if (m_Phase == Phase::Uploading) Enter(Phase::GoneOn);
    m_IsInStore = true;
}

void ProcessLogGate::Leave() {
    m_IsInStore = false;
}

void ProcessLogGate::StartUploadIfDue() {
    if (m_Phase != Phase::Idle || !m_Deps.server.CanProcessLog()) return;
    Enter(Phase::Uploading);
    m_Deps.server.ProcessLog().Forget();
}

void ProcessLogGate::Enter(Phase next) {
    const auto isMasked = [](Phase phase) { return phase == Phase::Waiting || phase == Phase::Refreshing; };
    if (isMasked(next) && !isMasked(m_Phase)) m_Deps.networkMask.On();
    if (!isMasked(next) && isMasked(m_Phase)) m_Deps.networkMask.Off();
    if (next == Phase::Idle) m_Verdict.reset();
    if (next != Phase::Refreshing && next != Phase::HeldForACopy) m_Refresh.reset();
    m_Phase = next;
}

bool ProcessLogGate::isStoreInPlay() const {
    return m_IsInStore && menus().activeIndex() == MenuIndex::CandyStore;
}

Task<> ProcessLogGate::Receive(ProcessLogApi::Result upload) {
    if (m_Refresh && !m_Refresh->isDone()) {
        // The gate's own upload for a fresh copy, which its caller takes, or which the verdict takes as its copy once
        // the caller has stopped waiting for it.
        if (m_Phase != Phase::HeldForACopy || !IsFreshCopy(upload)) co_return;
        m_Verdict->result->userData = upload.result->userData;
        m_Verdict->result->processedLogIdList = upload.result->processedLogIdList;
    } else if (m_Phase == Phase::Idle || m_Phase == Phase::Refreshing) {
        co_return;
    } else {
        m_Verdict = std::move(upload);
    }
    if (m_Phase != Phase::Waiting) Enter(Phase::Held);
    co_await TakeInTheStore();
}

// The back end's copy takes the place of the save, and the player goes to the title: under a stage that would lose or
// mix its file, its heart and its records.
Task<> ProcessLogGate::TakeInTheStore() {
    if (!isStoreInPlay()) Log("The verdict of the upload waits for the store");
    co_await WaitUntil([this] { return isStoreInPlay(); });
    co_await WaitProcessLog();
}

Task<bool> ProcessLogGate::WaitProcessLog() {
    if (m_Phase == Phase::Uploading) {
        Enter(Phase::Waiting);
        co_await WhenAny(WaitUntil([this] { return m_Verdict.has_value(); }), Delay(LongestWait));
        if (!m_Verdict) {
            // The verdict is for whoever is there when it comes.
            Enter(Phase::GoneOn);
            co_return true;
        }
    } else if (m_Phase != Phase::Held && m_Phase != Phase::HeldForACopy) {
        co_return true;
    }
    co_return co_await Take();
}

Task<bool> ProcessLogGate::Take() {
    ProcessLogApi::Result verdict = *m_Verdict;
    if (!isReplacing(verdict)) {
        Enter(Phase::Idle);
        co_return TakeVerdict(verdict);
    }
    // Records that the back end has not taken, as those of a stage played while the upload went on or while its verdict
    // waited for the store, are the player's own: the copy that takes the place of the save must hold them.
    if (m_Phase == Phase::HeldForACopy || !HoldsTheLog(verdict)) {
        Enter(Phase::Refreshing);
        std::optional<UserDataDelivery> copy = co_await FreshCopy();
        if (!copy) {
            // Tried again at the next button, or after the next start, when the records go again.
            Log("The verdict of the upload waits for a copy that holds the later records");
            Enter(Phase::HeldForACopy);
            co_return true;
        }
        verdict.result->userData = std::move(copy);
    }
    Enter(Phase::Idle);
    AdoptServerCopy(verdict.result->resultCode, std::move(verdict.result->userData));
    co_return false;
}

bool ProcessLogGate::isReplacing(const ProcessLogApi::Result& upload) {
    if (!upload.isOk() || !upload.result) return false;
    using enum ProcessLogResultCode;
    const ProcessLogResultCode code = upload.result->resultCode;
    return code != OK && code != RuleBroken && code != InvalidTime;
}

Task<std::optional<UserDataDelivery>> ProcessLogGate::FreshCopy() {
    // The records of a malformed one stay in the log until the game takes the copy.
    if (m_Deps.actionLog.GetLogListCopy().empty()) co_return m_Verdict->result->userData;
    // One that a caller stopped waiting for goes on, and the next waits for it again.
    if (!m_Refresh || m_Refresh->isDone()) m_Refresh = m_Deps.server.ProcessLog();
    co_await WhenAny(*m_Refresh, Delay(LongestWait));
    if (!m_Refresh->isDone()) co_return std::nullopt;
    const ProcessLogApi::Result upload = std::exchange(m_Refresh, std::nullopt)->result();
    if (!IsFreshCopy(upload)) co_return std::nullopt;
    co_return upload.result->userData;
}

bool ProcessLogGate::IsFreshCopy(const ProcessLogApi::Result& upload) const {
    // What the back end has not taken would be lost with the log.
    return upload.isOk() && upload.result && upload.result->userData && HoldsTheLog(upload);
}

bool ProcessLogGate::HoldsTheLog(const ProcessLogApi::Result& upload) const {
    return m_Deps.actionLog.CountUntaken(upload.result->processedLogIdList.value_or(std::vector<int>{})) == 0;
}

bool ProcessLogGate::TakeVerdict(const ProcessLogApi::Result& upload) {
    // A failed upload never holds the player back.
    if (!upload.isOk()) {
        Log("ProcessLog errorCode: " + ToString(upload.errorCode));
        if (upload.error) Log("  error: " + upload.error->message);
        return true;
    }
    if (!upload.result || upload.result->resultCode == ProcessLogResultCode::OK) return true;
    if (upload.result->resultCode == ProcessLogResultCode::RuleBroken) {
        // The records at fault are kept aside in the save. It is the back end's to look into, and no reason to stop an
        // honest player.
        Log("ProcessLog refused a chunk that breaks the rules");
        return true;
    }

    StopHeartRecovery(*upload.result);
    return false;
}

void ProcessLogGate::StopHeartRecovery(const ProcessLogResponse& verdict) {
    // Its records go with the save that stops the hearts: until then, they go again and are answered again.
    m_Deps.actionLog.RemoveList(verdict.processedLogIdList.value_or(std::vector<int>{}));
    if (!verdict.userData || verdict.userData->staminaUnrecoverLimit.value_or("").empty()) return;
    m_Deps.stamina.SetUnrecoverTime(
        ApiUtility::ToClientDateTime(m_Deps.clock, verdict.userData->staminaUnrecoverLimit));
    // The title follows, and the next visit starts from the save.
    m_Deps.save.Save();
    CallErrorModal(verdict.resultCode).Forget();
}

void ProcessLogGate::AdoptServerCopy(ProcessLogResultCode resultCode, std::optional<UserDataDelivery> copy) {
    CallErrorModal(resultCode).Forget();
    m_Deps.actionLog.Clear();
    m_Deps.save.SetServerSaveData(std::move(copy));
    m_Deps.save.Save();
}

Task<> ProcessLogGate::CallErrorModal(ProcessLogResultCode resultCode) {
    // The push must not be dropped: the player would play on unwarned, and none of it would be saved.
    co_await WaitUntilUnreserved();
    const MessageKeys keys = KeysOf(resultCode);
    m_Deps.messageRepository.SetText(UiText(keys.title), UiText(keys.message), FromStore);
    modals().Push(ModalIndex::MigrationMessage);
}

} // namespace Orlep
