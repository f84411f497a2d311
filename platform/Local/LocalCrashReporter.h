#pragma once

#include "engine/Services/ICrashReporter.h"

#include <deque>
#include <map>
#include <string>

namespace Engine {
class ILog;
}

namespace Platform {

/// Keeps the keys and the latest lines in memory, where a debugger or a test can read them, and reports to nobody.
class LocalCrashReporter : public Engine::ICrashReporter {
public:
    /// The lines also go to the debug log, if one is given.
    explicit LocalCrashReporter(Engine::ILog* log = nullptr) : m_Log(log) {}

    void Log(std::string_view line) override;
    void SetCustomKey(std::string_view key, std::string_view value) override { m_Keys[std::string(key)] = value; }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { m_ReportsAsFatal = fatal; }

    const std::map<std::string, std::string>& keys() const { return m_Keys; }
    const std::deque<std::string>& lines() const { return m_Lines; }
    bool reportsAsFatal() const { return m_ReportsAsFatal; }

private:
    Engine::ILog* m_Log;
    std::map<std::string, std::string> m_Keys;
    std::deque<std::string> m_Lines;
    bool m_ReportsAsFatal = false;
};

} // namespace Platform
