#pragma once

#include "game/Screens/Common/IInterstitialChecker.h"
#include "game/Screens/Common/Screens.h"

namespace Engine {
class Random;
}

namespace Orlep {

struct AdAudio;
class IAdManager;
class IAdPrivileges;
class IInterstitialPresenter;
class IRemoteConfig;

/// Counts down from a drawn number, then shows the pre-roll and the advertisement. It is no part of the dialog stack.
class Interstitial final : public IInterstitialChecker, public Owner {
public:
    struct Deps {
        FrameLoop& loop;
        IInterstitialPresenter& presenter;
        IAdManager& ads;
        const IAdPrivileges& privileges;
        const IRemoteConfig& remoteConfig;
        const AdAudio& audio;
        Random& random;
    };
    explicit Interstitial(Deps deps);

    void Check(int subCounter) override;

private:
    void DrawCounter();
    Task<> Show();

    Deps m_Deps;
    int m_CounterMin = 3;
    int m_CounterMax = 5;
    int m_Counter = 0;
    bool m_IsShowing = false;
    Subscription m_Ready;
};

} // namespace Orlep
