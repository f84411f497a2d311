/*
 * Times two offers that end in a video reward and publishes when each comes and goes. The grandma
 * alternates between a random wait and a stay, both counted down in Tick, while the balloon has
 * only a stay, begun by AppearBalloon. A reward movie is reserved when an offer appears and
 * released when its stay runs out.
 */
#include "game/Screens/Shop/Rewards/RewardChecker.h"

#include "engine/Core/Random.h"
#include "framework/Common/IApplicationBackgroundObserver.h"
#include "game/Data/IRemoteConfig.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Services/IAdManager.h"
#include "game/Services/IAdPrivileges.h"

namespace Orlep {

RewardChecker::RewardChecker(Deps deps) : Owner(deps.loop), m_Deps(deps) {
    // With the default tuning this is 15 to 29 seconds, so the wait already runs while the remote
    // config is loading. Once the config is ready, a new draw replaces it.
    DrawFirstWait();
    m_Ready = m_Deps.remoteConfig.WhenReady([this] {
        ReadTuning();
        DrawFirstWait();
    });
    // The video behind an offer may have gone stale while the game was away.
    Listen(m_Deps.background.isBackground().changes(), [this](bool isBackground) {
        // Only the return to the foreground matters, and only if no reward can be had. The stay
        // countdowns run on, and DismissGrandma still starts the next wait.
        if (isBackground || CanReward()) return;
        ChangeGrandmaStatus(false);
        ChangeBalloonStatus(false);
    });
}

void RewardChecker::ReadTuning() {
    const IRemoteConfig& remote = m_Deps.remoteConfig;
    m_Tuning = {
        .firstWaitMax = remote.GetInt("AD_REWARD_GRANDMA_FIRST_TIME_MAX"),
        .firstWaitMin = remote.GetInt("AD_REWARD_GRANDMA_FIRST_TIME_MIN"),
        .laterWaitMax = remote.GetInt("AD_REWARD_GRANDMA_SECOND_TIME_MAX"),
        .laterWaitMin = remote.GetInt("AD_REWARD_GRANDMA_SECOND_TIME_MIN"),
        .grandmaStay = remote.GetInt("AD_REWARD_GRANDMA_DISMISS_TIME"),
        .balloonStay = remote.GetInt("AD_REWARD_MAIN_DISMISS_TIME"),
        .balloonPercent = remote.GetInt("AD_REWARD_MAIN_APPEARANCE_PERCENT"),
    };
}

void RewardChecker::Tick() {
    const float deltaTime = loop().deltaTime();
    if (m_GrandmaWait.Advance(deltaTime)) TryGrandma();
    if (m_GrandmaStay.Advance(deltaTime)) DismissGrandma();
    if (m_BalloonStay.Advance(deltaTime)) DismissBalloon();
}

bool RewardChecker::CanReward() const {
    return m_Deps.privileges.hasAdSkip() || m_Deps.ads.CheckEnableRewardMovie();
}

void RewardChecker::DrawFirstWait() {
    m_GrandmaWait.Start(m_Deps.random.Range(m_Tuning.firstWaitMin, m_Tuning.firstWaitMax));
}

void RewardChecker::InitGrandmaRewardWaitTime() {
    // Without this, a stay still running would dismiss the grandma in the middle of the new wait.
    m_GrandmaStay.Stop();
    m_GrandmaWait.Start(m_Deps.random.Range(m_Tuning.laterWaitMin, m_Tuning.laterWaitMax));
}

void RewardChecker::TryGrandma() {
    const LocalTime now = m_Deps.clock.Now();
    // A failed try draws a later wait, by default 60 to 119 seconds, instead of asking again in
    // each frame.
    if (!CanReward() || !(m_Deps.lottery.IsViewAdReward(now) || m_Deps.lottery.IsLotteryAdReward(now))) {
        InitGrandmaRewardWaitTime();
        return;
    }
    m_Deps.ads.ReserveRewardMovie(true);
    ChangeGrandmaStatus(true);
    m_GrandmaStay.Start(m_Tuning.grandmaStay);
}

void RewardChecker::DismissGrandma() {
    ChangeGrandmaStatus(false);
    InitGrandmaRewardWaitTime();
    m_Deps.ads.ReserveRewardMovie(false);
}

bool RewardChecker::CheckBalloon() {
    constexpr int Certain = 100;
    // The draw is 0 to 99, so with 10 percent the values 0 to 9 pass and 10 fails.
    return m_Deps.random.Range(0, Certain) < m_Tuning.balloonPercent && CanReward();
}

void RewardChecker::AppearBalloon() {
    m_Deps.ads.ReserveRewardMovie(true);
    ChangeBalloonStatus(true);
    m_BalloonStay.Start(m_Tuning.balloonStay);
    m_Deps.information.QueueCommonText("STR_INFORMATION_008", 0);
}

void RewardChecker::DismissBalloon() {
    ChangeBalloonStatus(false);
    m_Deps.ads.ReserveRewardMovie(false);
}

} // namespace Orlep
