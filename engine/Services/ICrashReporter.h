#pragma once

#include <string_view>

namespace Engine {

/// Keeps a trail of what the game was doing, to go with the report of a crash.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void Log(std::string_view line) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

} // namespace Engine
