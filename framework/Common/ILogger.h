#pragma once

#include <string_view>

namespace Corvane {

/// Where the game notes what it does, expected outages included. Faults go to Engine::ILog::Error.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view log) = 0;
};

} // namespace Corvane
