#pragma once

#include "game/Services/IAnalyticsManager.h"

namespace Orlep {

/// One service that hears of the game's events.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// True on going to the background, false on coming back.
    virtual void NotifyPause(bool pauseStatus) = 0;
    /// At the start of every scene.
    virtual Engine::Task<> Init() = 0;
    virtual void SendStringEvent(const std::string& eventName, const EventParameters& parameters) = 0;
};

} // namespace Orlep
