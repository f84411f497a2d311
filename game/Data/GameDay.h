#pragma once

#include "engine/Core/Time.h"

namespace Orlep::GameDay {

/// Every daily limit starts again at this local time.
inline constexpr std::chrono::hours s_DailyResetTime{5};

/// Now itself, when it is exactly the time of a reset.
constexpr Engine::LocalTime GetNextResetTime(Engine::LocalTime now) {
    const Engine::LocalTime today = now.date() + s_DailyResetTime;
    return today < now ? today + std::chrono::days(1) : today;
}

/// Whether `now` lies in a later game day than `before`.
constexpr bool IsResetDaily(Engine::LocalTime before, Engine::LocalTime now) {
    const Engine::LocalTime today = now.date() + s_DailyResetTime;
    return before < (now < today ? today - std::chrono::days(1) : today);
}

} // namespace Orlep::GameDay
