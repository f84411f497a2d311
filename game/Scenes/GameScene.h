#pragma once

#include "framework/Audio/IAudioRepository.h"
#include "framework/Common/IApplicationBackgroundObserver.h"
#include "game/Scenes/SceneBase.h"

namespace Engine {
class IApplication;
class IClock;
} // namespace Engine

namespace Orlep {

class ILocalizeController;
class ILocalPushNotification;
class ILotteryDataManager;
class ISaveDataManager;
class SaveDataWriter;
class IServerController;
class TitleExit;

/// Loads the save, logs in and opens the store. It saves whenever the player may not come back, and reminds them to.
class GameScene final : public SceneBase {
public:
    struct Deps {
        const SceneContext& context;
        const IClock& clock;
        IApplication& application;
        IAudioRepository& sounds;
        const IApplicationBackgroundObserver& background;
        ILocalPushNotification& notifications;
        ILocalizeController& localize;
        ISaveDataManager& save;
        SaveDataWriter& writer;
        IServerController& server;
        ILotteryDataManager& lottery;
        TitleExit& titleExit;
    };
    explicit GameScene(Deps deps);
    ~GameScene() override;

private:
    Task<> Init() override;
    /// False if the account has moved to another device. Any other failure leaves the player playing offline.
    Task<bool> Login();
    void OnQuit();
    void OnEnterBackground();
    void OnEnterForeground();

    Deps m_Deps;
    bool m_HasKeptOpen = false;
};

} // namespace Orlep
