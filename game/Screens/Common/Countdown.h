#pragma once

#include "engine/Core/Format.h"
#include "engine/Core/Time.h"

namespace Orlep {

/// "07:05", or from an hour on "1:07:05". The hours go beyond 24, and there is never a sign.
inline std::string CountdownText(Engine::TimeSpan span) {
    using namespace std::chrono_literals;
    const Engine::TimeSpan length = std::chrono::abs(span);
    const char* pattern = span < 1h ? "{1:00}:{2:00}" : "{0}:{1:00}:{2:00}";
    return Engine::Format(pattern, length / 1h, length % 1h / 1min, length % 1min / 1s);
}

} // namespace Orlep
