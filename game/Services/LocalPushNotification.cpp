/*
 * Translates the game's reminders into calls on the device's notification service. Scheduled and
 * displayed notifications are cancelled by separate calls there, so the methods here differ in
 * which of the two they touch. Delays in seconds are turned into points in time with the clock.
 */
#include "game/Services/LocalPushNotification.h"

#include "engine/Services/INotificationService.h"

namespace Orlep {

namespace {

constexpr int HighImportance = 4;

} // namespace

Engine::Task<> LocalPushNotification::RequestPermission() {
    m_Service.RequestPermission();
    // The wait ends as soon as the permission is no longer pending, so a refusal completes the
    // task just as consent does.
    return WaitWhile([this] { return m_Service.permission() == Engine::NotificationPermission::Pending; });
}

void LocalPushNotification::RegisterChannel(const std::string& channelId, const std::string& title,
                                            const std::string& description) {
    m_Service.RegisterChannel(
        {.id = channelId, .name = title, .description = description, .importance = HighImportance});
}

void LocalPushNotification::AllClear() {
    m_Service.CancelAllScheduled();
    m_Service.CancelAllDisplayed();
}

void LocalPushNotification::AllClearNotified() {
    m_Service.CancelAllDisplayed();
}

void LocalPushNotification::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                                        int elapsedTime, const std::string& channelId, int notificationId) {
    // The fire time is fixed at the moment of the call: an elapsedTime of 3600 means one hour from
    // now. A delay of 0 gives the present time.
    m_Service.Schedule(notificationId, channelId,
                       {.title = title,
                        .text = message,
                        .smallIcon = "icon_small",
                        .largeIcon = "icon_large",
                        .fireTime = m_Clock.Now() + std::chrono::seconds(elapsedTime),
                        .number = badgeCount});
}

void LocalPushNotification::RemoveSchedule(int notificationId) {
    // The notification may still be waiting or may already have been shown, so the id is cancelled
    // in both places.
    m_Service.CancelScheduled(notificationId);
    m_Service.CancelDisplayed(notificationId);
}

} // namespace Orlep
