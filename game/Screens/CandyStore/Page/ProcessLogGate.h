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
    /// Where the verdict of the gate's upload stands. The mask is on while a caller waits, and only then.
    enum class Phase {
        /// No verdict is to come: none was asked for, or the last one is taken. An upload begins Uploading.
        Idle,
        /// The upload is on its way, and the visit's first caller waits for its verdict (Waiting). A new visit does
        /// not (GoneOn).
        Uploading,
        /// A caller waits for the verdict, and takes it when it comes, or goes on without it after a while (GoneOn).
        Waiting,
        /// The upload goes on while the player plays. Its verdict is Held when it comes.
        GoneOn,
        /// The verdict has come, and is taken in the store: at once (Idle), or with a fresh copy (Refreshing). An
        /// answer that comes meanwhile takes its place.
        Held,
        /// A caller waits for a copy of the back end's that holds the records that the verdict's own lacks, as long as
        /// for any upload, and takes the verdict with it (Idle), or without it leaves it HeldForACopy.
        Refreshing,
        /// The verdict is taken with such a copy: at the next call, or once the upload for it has come (Held).
        HeldForACopy,
    };
    /// The one place where the phase changes, with what that brings.
    void Enter(Phase next);
    bool isStoreInPlay() const;
    /// The verdict makes the back end's copy take the place of the save.
    static bool isReplacing(const ProcessLogApi::Result& upload);
    Task<> Receive(ProcessLogApi::Result upload);
    Task<> TakeInTheStore();
    Task<bool> Take();
    /// The back end's copy once it holds every record of the log, or none when it cannot be had now.
    Task<std::optional<UserDataDelivery>> FreshCopy();
    /// Every record of the log is among those that the back end has taken.
    bool HoldsTheLog(const ProcessLogApi::Result& upload) const;
    bool IsFreshCopy(const ProcessLogApi::Result& upload) const;
    bool TakeVerdict(const ProcessLogApi::Result& upload);
    void StopHeartRecovery(const ProcessLogResponse& verdict);
    void AdoptServerCopy(ProcessLogResultCode resultCode, std::optional<UserDataDelivery> copy);
    Task<> CallErrorModal(ProcessLogResultCode resultCode);

    Deps m_Deps;
    Phase m_Phase = Phase::Idle;
    /// From the upload's answer until the phase is idle again.
    std::optional<ProcessLogApi::Result> m_Verdict;
    /// The gate's own upload for a fresh copy, which goes on when its caller stops waiting for it.
    std::optional<Task<ProcessLogApi::Result>> m_Refresh;
    /// The store was entered with no stage in play, and has not been left since.
    bool m_IsInStore = false;
};

} // namespace Orlep
