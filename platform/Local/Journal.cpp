/*
 * Turns an entry into one line of JSON that carries the local time, and appends it to a file in
 * the data folder.
 */
#include "platform/Local/Journal.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Services/IApplication.h"
#include "engine/Services/IFileSystem.h"

namespace Platform {

using namespace Engine;

Journal::Journal(IFileSystem& files, const IApplication& application, const IClock& clock, ILog& log)
    : m_Files(files), m_Folder(application.persistentDataPath()), m_Clock(clock), m_Log(log) {}

void Journal::Add(std::string_view file, Json::Members entry) {
    // The time goes in front of the caller's own members.
    entry.emplace(entry.begin(), "time", ToText(m_Clock.Now()));
    try {
        m_Files.Append(Format("{0}/{1}", m_Folder, file), Json::Object(std::move(entry)).Dump() + "\n");
    } catch (const FileError& error) {
        // Only file errors end here; any other exception still reaches the caller.
        m_Log.Warning(error.what());
    }
}

} // namespace Platform
