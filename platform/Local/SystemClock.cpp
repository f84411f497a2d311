/*
 * Reads UTC from the system's clock, and the local offset from the C library.
 */
#include "platform/Local/SystemClock.h"

#include <ctime>

namespace Platform {

using namespace Engine;

UtcTime SystemClock::UtcNow() const {
    return UtcTime::UnixEpoch() + std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan SystemClock::OffsetAt(UtcTime time) const {
    // Floored, so that half a second before the epoch gives -1, not 0.
    const std::time_t moment = std::chrono::floor<std::chrono::seconds>(time - UtcTime::UnixEpoch()).count();
    std::tm local{};
    return std::chrono::seconds(::localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

} // namespace Platform
