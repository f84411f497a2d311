#pragma once

#include "engine/Core/Time.h"

#include <string>
#include <string_view>

namespace Engine {

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0; ///< 0 (none) to 4 (high).
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime;
    int number = 0; ///< The badge count.
};

/// Reminders that the device shows at a set time, whether or not the game runs. Never throws.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual NotificationPermission permission() const = 0;

    /// Asks only once; the permission is Pending until the answer comes.
    virtual void RequestPermission() = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Replaces an earlier notification of the same id.
    virtual void Schedule(int id, std::string_view channelId, const Notification& notification) = 0;

    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

} // namespace Engine
