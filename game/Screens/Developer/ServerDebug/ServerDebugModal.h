#pragma once

#include "game/Screens/Common/ModalBase.h"

namespace Orlep {

class ILogDataManager;
class ILotteryDataManager;
class ISaveDataManager;
class IServerController;
class IServerDebugPresenter;
class PlayerSnapshot;
class TitleExit;

/// Brings the server's copy of the player and the save into line, either way, and makes the server's timers run out.
/// It is opened over the settings, and ignores the back key.
class ServerDebugModal final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        IServerDebugPresenter& presenter;
        IClock& clock;
        IServerController& server;
        ILogDataManager& log;
        ISaveDataManager& save;
        ILotteryDataManager& lottery;
        PlayerSnapshot& snapshot;
        TitleExit& titleExit;
    };

    explicit ServerDebugModal(Deps deps);

    Task<> Begin() override;

private:
    Task<> SaveToServer();
    Task<> LoadFromServer();
    void ProcessLog();
    void LotteryBargain();
    void LotteryRecommend();
    LocalTime resetTime() const;

    Deps m_Deps;
};

} // namespace Orlep
