/*
 * Keeps the reminders in a map by id and journals every call that schedules or cancels, so the
 * file holds the history and the map only the latest state.
 */
#include "platform/Local/LocalNotifications.h"

#include "platform/Local/Journal.h"

namespace Platform {

namespace {

constexpr std::string_view File = "reminders.jsonl";

} // namespace

void LocalNotifications::Schedule(int id, std::string_view channelId, const Engine::Notification& notification) {
    // Scheduling an id again replaces the earlier reminder, while the journal keeps both lines.
    m_Scheduled[id] = notification;
    m_Journal.Add(File, {{"action", "schedule"},
                         {"id", id},
                         {"channel", channelId},
                         {"fireTime", Journal::ToText(notification.fireTime)},
                         {"title", notification.title},
                         {"text", notification.text},
                         {"number", notification.number}});
}

void LocalNotifications::CancelScheduled(int id) {
    // An unknown id changes nothing here, but the cancelling is still written down.
    m_Scheduled.erase(id);
    m_Journal.Add(File, {{"action", "cancel"}, {"id", id}});
}

void LocalNotifications::CancelAllScheduled() {
    m_Scheduled.clear();
    m_Journal.Add(File, {{"action", "cancelAll"}});
}

} // namespace Platform
