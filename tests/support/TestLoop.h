#pragma once

#include "engine/Core/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {

/// A log that fails its test on any error that the test has not taken.
class TestLog final : public ILog {
public:
    ~TestLog() override {
        for (const std::string& error : m_Errors) ADD_FAILURE() << "Logged error: " << error;
    }

    void Write(LogLevel level, std::string_view text) override {
        (level == LogLevel::Error ? m_Errors : lines).emplace_back(text);
    }
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }

    /// Everything but the errors.
    std::vector<std::string> lines;

private:
    std::vector<std::string> m_Errors;
};

/// A frame loop that a test steps by hand, at 60 frames a second.
struct TestLoop {
    TestLog log;
    FrameLoop loop{log};

    void Frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) loop.Advance(1.f / 60);
    }
};

} // namespace Engine
