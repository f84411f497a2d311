#pragma once

#include "engine/Core/Owner.h"

namespace Engine {
class INotificationService;
class IPushService;
} // namespace Engine

namespace Corvane {
class ILogger;
}

namespace Orlep {

/// Starts the push service once in a process, and asks for the permission to show its messages.
class PushMessaging : public Engine::Owner {
public:
    struct Deps {
        Engine::FrameLoop& loop;
        Engine::IPushService& service;
        Engine::INotificationService& notifications;
        Corvane::ILogger& logger;
    };

    explicit PushMessaging(Deps deps) : Owner(deps.loop), m_Deps(deps) {}

    /// An unavailable service is logged, and tried again by the next call.
    Engine::Task<> Init();

private:
    Deps m_Deps;
    bool m_IsStarted = false;
};

} // namespace Orlep
