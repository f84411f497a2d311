#pragma once

#include "engine/Core/Time.h"

namespace Platform {

/// The machine's clock and time zone.
class SystemClock : public Engine::IClock {
public:
    Engine::UtcTime UtcNow() const override;
    Engine::TimeSpan OffsetAt(Engine::UtcTime time) const override;
};

} // namespace Platform
