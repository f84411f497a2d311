#pragma once

#include "game/Screens/Common/ScreenBase.h"
#include "game/Server/IServerController.h"

namespace Engine {
class IClock;
}

namespace Orlep {

class ILogDataManager;
class IMigrationMessage;
class IMigrationMessageRepository;
class INetworkMaskController;
class ISaveDataManager;
class IStaminaController;
class TitleExit;

/// Uploads the action log on a visit to the store, and takes the back end's verdict before anything new may start.
/// A bad verdict is shown to the player, and closing it leads to the title. A verdict that comes while another page is
/// in play waits until the player is back in the store.
class ProcessLogGate final : public ScreenBase {
public:
    struct Deps {
        const ScreenContext& context;
        const IClock& clock;
        IServerController& server;
        ILogDataManager& actionLog;
        ISaveDataManager& save;
        IStaminaController& stamina;
        INetworkMaskController& networkMask;
        IMigrationMessage& message;
        IMigrationMessageRepository& messageRepository;
        TitleExit& titleExit;
    };
    explicit ProcessLogGate(Deps deps);

    /// Begins a visit.
    void Reset();
    /// Ends a visit: a verdict that comes from now on waits for the next.
    void Leave();
    /// Starts no upload while one is under way, or its verdict waits to be taken.
    void StartUploadIfDue();
    /// False when the caller must drop its request. Only a visit's first caller waits, behind the network mask, and
    /// for one chunk's answer at most; a verdict that comes later is taken when it comes.
    Task<bool> WaitProcessLog();

private:
    /// The verdict of the upload that the gate waits for has come, and is not yet taken.
    bool isVerdictHeld() const;
    bool isStoreInPlay() const;
    /// The verdict makes the back end's copy take the place of the save.
    static bool isReplacing(const ProcessLogApi::Result& upload);
    Task<> Receive(ProcessLogApi::Result upload);
    Task<> TakeInTheStore();
    /// The back end's copy once it holds every record of the log, or none when it cannot be had now.
    Task<std::optional<UserDataDelivery>> FreshCopy();
    /// Every record of the log is among those that the back end has taken.
    bool HoldsTheLog(const std::vector<int>& taken) const;
    bool TakeVerdict(const ProcessLogApi::Result& upload);
    void StopHeartRecovery(const ProcessLogResponse& verdict);
    void AdoptServerCopy(ProcessLogResultCode resultCode, std::optional<UserDataDelivery> copy);
    Task<> CallErrorModal(ProcessLogResultCode resultCode);

    Deps m_Deps;
    bool m_IsBusyServer = false;
    bool m_ProcessedLog = false;
    /// The player has waited as long as they should, and goes on without the verdict.
    bool m_HasWaited = false;
    /// An upload is on its way, whichever visit started it.
    bool m_IsUploading = false;
    /// The store was entered with no stage in play, and has not been left since.
    bool m_IsInStore = false;
    std::optional<ProcessLogApi::Result> m_ProcessLogResult;
    /// The verdict's copy lacks records that the log holds, or that the back end has taken since.
    bool m_IsCopyStale = false;
    /// The gate uploads for a fresh copy.
    bool m_IsRefreshing = false;
};

} // namespace Orlep
