#pragma once

#include "engine/Core/Time.h"

namespace Platform {

/// A clock that moves only when told to. It starts at local noon on 15 June 2026, in a zone ahead of UTC so that
/// mixing up the two shows.
class VirtualClock : public Engine::IClock {
public:
    Engine::UtcTime UtcNow() const override { return m_Now; }
    Engine::TimeSpan OffsetAt(Engine::UtcTime) const override { return m_Offset; }

    void Advance(Engine::TimeSpan span) { m_Now += span; }
    void Set(Engine::UtcTime now) { m_Now = now; }
    void SetLocal(Engine::LocalTime now) { m_Now = ToUtc(now); }
    void SetOffset(Engine::TimeSpan offset) { m_Offset = offset; }

private:
    Engine::UtcTime m_Now{2026, 6, 15, 3};
    Engine::TimeSpan m_Offset = std::chrono::hours(9);
};

} // namespace Platform
