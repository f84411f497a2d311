#pragma once

#include "engine/Core/Format.h"
#include "engine/Core/Task.h"
#include "engine/Services/IAnalyticsService.h"

namespace Orlep {

using EventParameters = std::vector<Engine::AnalyticsParameter>;

/// Where the game reports what the player does. Sending never fails and needs no Init.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;

    virtual Engine::Task<> Init() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters) = 0;

    // The events that several screens send. Their values are all texts.
    void SendStageStart(int stage) { SendEvent("level_start", {LevelName("stage", stage)}); }
    void SendBonusStart(int bonus) { SendEvent("level_start", {LevelName("bonus", bonus)}); }
    void SendStageEnd(int stage, bool isWin, int movesLeft) {
        SendEvent(
            "level_end",
            {LevelName("stage", stage), {"result", isWin ? "win" : "lose"}, {"moves_left", std::to_string(movesLeft)}});
    }

private:
    static Engine::AnalyticsParameter LevelName(std::string_view kind, int number) {
        return {"level_name", Engine::Format("{0}_{1:0000}", kind, number)};
    }
};

} // namespace Orlep
