#pragma once

#include "engine/Core/Stream.h"

namespace Orlep {

/// Times the store's two offers of a reward for a video: the grandmother's and the balloon's.
class IRewardChecker {
public:
    virtual ~IRewardChecker() = default;

    /// True to show the offer, false to hide it.
    virtual Engine::Stream<bool> onGrandmaChangeStatus() = 0;
    virtual Engine::Stream<bool> onBalloonChangeStatus() = 0;
    /// So many coins, already granted, should fly into the header.
    virtual Engine::Stream<int> onBalloonPlayReward() = 0;

    /// Starts the wait for the grandmother's next visit. It does not hide her.
    virtual void InitGrandmaRewardWaitTime() = 0;
    /// Draws whether a balloon comes.
    virtual bool CheckBalloon() = 0;
    /// Shows the balloon for a while, and holds back its announcement.
    virtual void AppearBalloon() = 0;

    // These only publish. The timers run on.
    virtual void ChangeGrandmaStatus(bool enable) = 0;
    virtual void ChangeBalloonStatus(bool enable) = 0;
    virtual void PlayBalloonReward(int coin) = 0;
};

} // namespace Orlep
