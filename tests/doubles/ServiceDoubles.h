/*
 * Accepts the calls for rewards and push notifications and does nothing with them. Neither class
 * has fields, so no call can influence a later answer: CheckBalloon stays false even after
 * AppearBalloon.
 */
#pragma once

#include "game/Screens/Common/IRewardChecker.h"
#include "game/Services/ILocalPushNotification.h"

namespace Orlep {

/// Never offers anything.
class MockRewardChecker final : public IRewardChecker {
public:
    Engine::Stream<bool> onGrandmaChangeStatus() override { return {}; }
    Engine::Stream<bool> onBalloonChangeStatus() override { return {}; }
    Engine::Stream<int> onBalloonPlayReward() override { return {}; }
    void InitGrandmaRewardWaitTime() override {}
    bool CheckBalloon() override { return false; }
    void AppearBalloon() override {}
    void ChangeGrandmaStatus(bool) override {}
    void ChangeBalloonStatus(bool) override {}
    void PlayBalloonReward(int) override {}
};

/// Schedules nothing.
class MockLocalPushNotification final : public ILocalPushNotification {
public:
    // Returns a default-made Task and is no coroutine, so this class needs neither an owner nor a
    // frame loop.
    Engine::Task<> RequestPermission() override { return {}; }
    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    void AllClear() override {}
    void AllClearNotified() override {}
    void AddSchedule(const std::string&, const std::string&, int, int, const std::string&, int) override {}
    void RemoveSchedule(int) override {}
};

} // namespace Orlep
