/*
 * Starts push messaging once its dependencies are available, then logs incoming tokens and
 * messages and asks for permission to notify. If the check fails, nothing is subscribed and no
 * permission is requested.
 */
#include "game/Services/PushMessaging.h"

#include "engine/Core/Format.h"
#include "engine/Services/INotificationService.h"
#include "engine/Services/IPushService.h"
#include "framework/Common/ILogger.h"

namespace Orlep {

Engine::Task<> PushMessaging::Init() {
    if (m_IsStarted) {
        m_Deps.logger.Log("Push messaging is already initialised.");
        co_return;
    }

    const Engine::DependencyStatus status = co_await m_Deps.service.CheckDependencies();
    if (status != Engine::DependencyStatus::Available) {
        m_Deps.logger.Log(
            Engine::Format("Could not resolve all dependencies of push messaging: {0}", ToString(status)));
        co_return;
    }
    // Set before the listeners are added, so a later Init returns early and does not attach them
    // twice. A failed check leaves it false and can be repeated.
    m_IsStarted = true;
    m_Deps.logger.Log("Push messaging is available.");

    // The token is a secret, so the log only says that there is one.
    Listen(m_Deps.service.onTokenReceived(), [this] { m_Deps.logger.Log("Received a registration token."); });
    Listen(m_Deps.service.onMessageReceived(), [this](const Engine::PushMessage& message) {
        m_Deps.logger.Log("Received a new message from: " + message.from);
    });
    // The player is asked only if permission is not yet granted. The answer is not awaited, so
    // Init can finish before it comes.
    if (m_Deps.notifications.permission() != Engine::NotificationPermission::Allowed)
        m_Deps.notifications.RequestPermission();
}

} // namespace Orlep
