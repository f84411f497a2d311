#include "platform/Local/ConsoleLog.h"

#include <cstdio>

namespace Platform {

using Engine::LogLevel;

void ConsoleLog::Write(LogLevel level, std::string_view text) {
    if (level < m_Lowest) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

} // namespace Platform
