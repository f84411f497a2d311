#include "game/Screens/CandyStore/Page/ProcessLogGate.h"

#include "engine/Core/ScopeGuard.h"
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
/// plays, and its verdict is taken when it comes.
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
    const bool isHeld = isVerdictHeld();
    m_IsBusyServer = m_IsUploading || isHeld;
    m_ProcessedLog = false;
    m_HasWaited = m_IsUploading;
    if (!isHeld) m_ProcessLogResult.reset();
    m_IsInStore = true;
}

void ProcessLogGate::Leave() {
    m_IsInStore = false;
}

void ProcessLogGate::StartUploadIfDue() {
    if (m_IsUploading || isVerdictHeld() || !m_Deps.server.CanProcessLog()) return;
    m_IsBusyServer = true;
    m_IsUploading = true;
    m_ProcessedLog = false;
    m_HasWaited = false;
    m_ProcessLogResult.reset();
    m_Deps.server.ProcessLog().Forget();
}

bool ProcessLogGate::isVerdictHeld() const {
    return m_ProcessLogResult && m_IsBusyServer && !m_ProcessedLog;
}

bool ProcessLogGate::isStoreInPlay() const {
    return m_IsInStore && menus().activeIndex() == MenuIndex::CandyStore;
}

Task<> ProcessLogGate::Receive(ProcessLogApi::Result upload) {
    // The gate's own upload for a fresh copy, which it takes itself.
    if (m_IsRefreshing) co_return;
    m_IsUploading = false;
    m_ProcessLogResult = std::move(upload);
    m_IsCopyStale = false;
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
    if (m_ProcessedLog || !m_IsBusyServer || (m_HasWaited && !m_ProcessLogResult)) co_return true;
    m_ProcessedLog = true;
    if (!m_ProcessLogResult) {
        m_Deps.networkMask.On();
        co_await WhenAny(WaitUntil([this] { return m_ProcessLogResult.has_value(); }), Delay(LongestWait));
        m_Deps.networkMask.Off();
        if (!m_ProcessLogResult) {
            // The verdict is for whoever is there when it comes.
            m_ProcessedLog = false;
            m_HasWaited = true;
            co_return true;
        }
    }
    if (!isReplacing(*m_ProcessLogResult)) co_return TakeVerdict(*m_ProcessLogResult);

    // Records that the back end has not taken, as those of a stage played while the upload went on or while its verdict
    // waited for the store, are the player's own: the copy that takes the place of the save must hold them.
    m_IsCopyStale |= !HoldsTheLog(m_ProcessLogResult->result->processedLogIdList.value_or(std::vector<int>{}));
    std::optional<UserDataDelivery> copy = m_ProcessLogResult->result->userData;
    if (m_IsCopyStale) {
        copy = co_await FreshCopy();
        if (!copy) {
            // Taken on a later visit, or after the next start.
            Log("The verdict of the upload waits for a copy that holds the later records");
            m_ProcessedLog = false;
            co_return true;
        }
    }
    AdoptServerCopy(m_ProcessLogResult->result->resultCode, std::move(copy));
    co_return false;
}

bool ProcessLogGate::isReplacing(const ProcessLogApi::Result& upload) {
    if (!upload.isOk() || !upload.result) return false;
    using enum ProcessLogResultCode;
    const ProcessLogResultCode code = upload.result->resultCode;
    return code != OK && code != RuleBroken && code != InvalidTime;
}

Task<std::optional<UserDataDelivery>> ProcessLogGate::FreshCopy() {
    m_IsRefreshing = true;
    m_Deps.networkMask.On();
    const ScopeGuard done([this] {
        m_IsRefreshing = false;
        m_Deps.networkMask.Off();
    });
    // The records of a malformed one stay in the log until the game takes the copy.
    if (m_Deps.actionLog.GetLogListCopy().empty()) co_return m_ProcessLogResult->result->userData;
    const ProcessLogApi::Result upload = co_await m_Deps.server.ProcessLog();
    if (!upload.isOk() || !upload.result || !upload.result->userData) co_return std::nullopt;
    // What the back end has not taken would be lost with the log.
    if (!HoldsTheLog(upload.result->processedLogIdList.value_or(std::vector<int>{}))) co_return std::nullopt;
    co_return upload.result->userData;
}

bool ProcessLogGate::HoldsTheLog(const std::vector<int>& taken) const {
    return std::ranges::all_of(m_Deps.actionLog.GetLogListCopy(), [&](const LogRecord& record) {
        return std::ranges::count(taken, HeadOf(record).logId) > 0;
    });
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
