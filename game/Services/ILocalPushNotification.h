#pragma once

#include "engine/Core/Task.h"

#include <string>

namespace Orlep {

/// Reminders that the device shows while the game is away.
class ILocalPushNotification {
public:
    static constexpr const char* s_CHANNEL_ID = "Orlep";

    virtual ~ILocalPushNotification() = default;

    /// Completes when the player has answered, whatever the answer.
    virtual Engine::Task<> RequestPermission() = 0;
    virtual void RegisterChannel(const std::string& channelId, const std::string& title,
                                 const std::string& description) = 0;

    /// Removes the scheduled and the displayed notifications.
    virtual void AllClear() = 0;
    /// Removes only the displayed ones.
    virtual void AllClearNotified() = 0;

    /// Due in `elapsedTime` seconds. Replaces an earlier notification of the same id.
    virtual void AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                             const std::string& channelId, int notificationId) = 0;
    virtual void RemoveSchedule(int notificationId) = 0;
};

} // namespace Orlep
