#pragma once

#include "engine/Core/Log.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

/// Keeps the latest lines and every error, and passes all on to another log if it has one.
class RecordingLog : public Engine::ILog {
public:
    void Write(Engine::LogLevel level, std::string_view text) override {
        if (level == Engine::LogLevel::Error) m_Errors.emplace_back(text);
        m_Lines.emplace_back(text);
        if (m_Lines.size() > KeptLines) m_Lines.pop_front();
        if (m_Echo) m_Echo->Write(level, text);
    }
    bool debugEnabled() const override { return m_Echo && m_Echo->debugEnabled(); }

    void EchoTo(Engine::ILog& log) { m_Echo = &log; }
    Engine::ILog* echo() const { return m_Echo; }

    const std::deque<std::string>& lines() const { return m_Lines; }
    const std::vector<std::string>& errors() const { return m_Errors; }

    /// For errors that were expected: they no longer count.
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }

private:
    static constexpr std::size_t KeptLines = 10'000;

    Engine::ILog* m_Echo = nullptr;
    std::deque<std::string> m_Lines;
    std::vector<std::string> m_Errors;
};

} // namespace Platform
