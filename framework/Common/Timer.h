/*
 * Reads the frame loop's delta time on each call and scales it by 1000, so 0.02 becomes 20.
 */
#pragma once

#include "engine/Core/FrameLoop.h"
#include "framework/Common/ITimer.h"

namespace Corvane {

class Timer final : public ITimer {
public:
    explicit Timer(const Engine::FrameLoop& loop) : m_Loop(loop) {}
    float deltaTimeMillisecond() const override { return m_Loop.deltaTime() * 1000; }

private:
    const Engine::FrameLoop& m_Loop;
};

} // namespace Corvane
