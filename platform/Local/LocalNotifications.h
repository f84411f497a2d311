#pragma once

#include "engine/Services/INotificationService.h"

#include <map>

namespace Platform {

class Journal;

/// Writes each scheduling and cancelling to "reminders.jsonl". No reminder is ever shown, so nobody is asked for the
/// permission, and there are no displayed ones to cancel.
class LocalNotifications : public Engine::INotificationService {
public:
    explicit LocalNotifications(Journal& journal) : m_Journal(journal) {}

    Engine::NotificationPermission permission() const override { return m_Permission; }
    void RequestPermission() override { m_Permission = Engine::NotificationPermission::Allowed; }
    void RegisterChannel(const Engine::NotificationChannel& channel) override { m_Channels[channel.id] = channel; }
    void Schedule(int id, std::string_view channelId, const Engine::Notification& notification) override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int) override {}
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override {}

    /// By id, what this run has registered, and what it has scheduled and not cancelled.
    const std::map<std::string, Engine::NotificationChannel>& channels() const { return m_Channels; }
    const std::map<int, Engine::Notification>& scheduled() const { return m_Scheduled; }

private:
    Journal& m_Journal;
    Engine::NotificationPermission m_Permission = Engine::NotificationPermission::NotRequested;
    std::map<std::string, Engine::NotificationChannel> m_Channels;
    std::map<int, Engine::Notification> m_Scheduled;
};

} // namespace Platform
