#pragma once

#include "engine/Core/Tickable.h"
#include "game/Screens/Common/IRewardChecker.h"
#include "game/Screens/Common/Screens.h"

namespace Engine {
class IClock;
class Random;
} // namespace Engine
namespace Corvane {
class IApplicationBackgroundObserver;
}

namespace Orlep {

class IAdManager;
class IAdPrivileges;
class IGameInformationController;
class ILotteryDataManager;
class IRemoteConfig;

/// An offer comes only while its reward can be had. Nothing is saved: the timers start afresh with the game scene.
class RewardChecker final : public IRewardChecker, public ITickable, public Owner {
public:
    struct Deps {
        FrameLoop& loop;
        const IRemoteConfig& remoteConfig;
        IAdManager& ads;
        const IAdPrivileges& privileges;
        const ILotteryDataManager& lottery;
        IGameInformationController& information;
        const IApplicationBackgroundObserver& background;
        const IClock& clock;
        Random& random;
    };
    explicit RewardChecker(Deps deps);

    void Tick() override;

    Stream<bool> onGrandmaChangeStatus() override { return m_OnGrandmaChangeStatus; }
    Stream<bool> onBalloonChangeStatus() override { return m_OnBalloonChangeStatus; }
    Stream<int> onBalloonPlayReward() override { return m_OnBalloonPlayReward; }

    void InitGrandmaRewardWaitTime() override;
    bool CheckBalloon() override;
    void AppearBalloon() override;
    void ChangeGrandmaStatus(bool enable) override { m_OnGrandmaChangeStatus.Publish(enable); }
    void ChangeBalloonStatus(bool enable) override { m_OnBalloonChangeStatus.Publish(enable); }
    void PlayBalloonReward(int coin) override { m_OnBalloonPlayReward.Publish(coin); }

private:
    /// Seconds, but for the percentage. A wait is drawn from its minimum up to, but not including, its maximum.
    struct Tuning {
        int firstWaitMax = 30;
        int firstWaitMin = 15;
        int laterWaitMax = 120;
        int laterWaitMin = 60;
        int grandmaStay = 60;
        int balloonStay = 60;
        int balloonPercent = 10;
    };

    /// Stopped at 0 and below.
    class Countdown {
    public:
        void Start(int seconds) { m_Left = static_cast<float>(seconds); }
        void Stop() { m_Left = 0; }
        /// True in the frame in which it runs out.
        bool Advance(float deltaTime) { return m_Left > 0 && (m_Left -= deltaTime) <= 0; }

    private:
        float m_Left = 0;
    };

    void ReadTuning();
    void DrawFirstWait();
    bool CanReward() const;
    void TryGrandma();
    void DismissGrandma();
    void DismissBalloon();

    Deps m_Deps;
    Tuning m_Tuning;
    Countdown m_GrandmaWait;
    Countdown m_GrandmaStay;
    Countdown m_BalloonStay;
    Subject<bool> m_OnGrandmaChangeStatus;
    Subject<bool> m_OnBalloonChangeStatus;
    Subject<int> m_OnBalloonPlayReward;
    Subscription m_Ready;
};

} // namespace Orlep
