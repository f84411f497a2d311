/*
 * Passes each line to the log, if there is one, and keeps the latest 64: the 65th pushes out the
 * first.
 */
#include "platform/Local/LocalCrashReporter.h"

#include "engine/Core/Log.h"

namespace Platform {

namespace {

constexpr std::size_t KeptLines = 64;

} // namespace

void LocalCrashReporter::Log(std::string_view line) {
    if (m_Log) m_Log->Debug(line);
    m_Lines.emplace_back(line);
    if (m_Lines.size() > KeptLines) m_Lines.pop_front();
}

} // namespace Platform
