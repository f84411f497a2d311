#pragma once

#include "engine/Core/Owner.h"
#include "game/Services/ILocalPushNotification.h"

namespace Engine {
class IClock;
class INotificationService;
} // namespace Engine

namespace Orlep {

/// Has no state of its own: the device keeps what is scheduled, also while the game is closed.
class LocalPushNotification final : public ILocalPushNotification, public Engine::Owner {
public:
    LocalPushNotification(Engine::FrameLoop& loop, Engine::INotificationService& service, const Engine::IClock& clock)
        : Owner(loop), m_Service(service), m_Clock(clock) {}

    Engine::Task<> RequestPermission() override;
    void RegisterChannel(const std::string& channelId, const std::string& title,
                         const std::string& description) override;
    void AllClear() override;
    void AllClearNotified() override;
    void AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                     const std::string& channelId, int notificationId) override;
    void RemoveSchedule(int notificationId) override;

private:
    Engine::INotificationService& m_Service;
    const Engine::IClock& m_Clock;
};

} // namespace Orlep
