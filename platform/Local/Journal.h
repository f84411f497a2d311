#pragma once

#include "engine/Core/Json.h"
#include "engine/Core/Time.h"

namespace Engine {
class IApplication;
class IFileSystem;
class ILog;
} // namespace Engine

namespace Platform {

/// Files of JSON lines in the data folder, where stand-ins write what a real service would have been sent.
class Journal {
public:
    Journal(Engine::IFileSystem& files, const Engine::IApplication& application, const Engine::IClock& clock,
            Engine::ILog& log);

    /// Adds the entry, with the time. A failure is only a warning.
    void Add(std::string_view file, Engine::Json::Members entry);

    static std::string ToText(Engine::LocalTime time) { return time.ToString("yyyy-MM-dd'T'HH:mm:ss"); }

private:
    Engine::IFileSystem& m_Files;
    std::string m_Folder;
    const Engine::IClock& m_Clock;
    Engine::ILog& m_Log;
};

} // namespace Platform
