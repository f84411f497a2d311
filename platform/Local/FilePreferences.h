#pragma once

#include "engine/Services/MemoryPreferences.h"

namespace Engine {
class IFileSystem;
class ILog;
} // namespace Engine

namespace Platform {

/// Preferences in a JSON file, rewritten atomically at every change. A damaged file, or one that cannot be written,
/// is worth a warning but never stops the game.
class FilePreferences : public Engine::MemoryPreferences {
public:
    FilePreferences(Engine::IFileSystem& files, std::string path, Engine::ILog& log);

private:
    void Load();
    void OnChanged() override;

    Engine::IFileSystem& m_Files;
    std::string m_Path;
    Engine::ILog& m_Log;
};

} // namespace Platform
