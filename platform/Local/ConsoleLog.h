#pragma once

#include "engine/Core/Log.h"

namespace Platform {

/// Writes the lines of a given level and above to standard error.
class ConsoleLog : public Engine::ILog {
public:
    explicit ConsoleLog(Engine::LogLevel lowest) : m_Lowest(lowest) {}

    void Write(Engine::LogLevel level, std::string_view text) override;
    bool debugEnabled() const override { return m_Lowest == Engine::LogLevel::Debug; }

private:
    Engine::LogLevel m_Lowest;
};

} // namespace Platform
