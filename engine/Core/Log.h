#pragma once

#include <string_view>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The process's log. An error means a fault of the game: the driver and the tests fail on one.
class ILog {
public:
    virtual ~ILog() = default;

    virtual void Write(LogLevel level, std::string_view text) = 0;

    /// Ask before building the text of a debug line, so that it costs nothing when off.
    virtual bool debugEnabled() const { return false; }

    void Debug(std::string_view text) {
        if (debugEnabled()) Write(LogLevel::Debug, text);
    }
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
};

} // namespace Engine
