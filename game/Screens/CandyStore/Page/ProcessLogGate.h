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
/// A bad verdict is shown to the player, and closing it leads to the title.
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
    void StartUploadIfDue();
    /// False when the caller must drop its request. Only a visit's first caller waits, behind the network mask, and
    /// for one chunk's answer at most; a verdict that comes later is taken when it comes.
    Task<bool> WaitProcessLog();

private:
    bool TakeVerdict(const ProcessLogApi::Result& upload);
    void StopHeartRecovery(const ProcessLogResponse& verdict);
    void AdoptServerCopy(const ProcessLogResponse& verdict);
    Task<> CallErrorModal(ProcessLogResultCode resultCode);

    Deps m_Deps;
    bool m_IsBusyServer = false;
    bool m_ProcessedLog = false;
    /// The player has waited as long as they should, and goes on without the verdict.
    bool m_HasWaited = false;
    /// An upload is on its way, whichever visit started it.
    bool m_IsUploading = false;
    std::optional<ProcessLogApi::Result> m_ProcessLogResult;
};

} // namespace Orlep
