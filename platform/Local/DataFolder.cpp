#include "platform/Local/DataFolder.h"

#include "platform/Local/LocalFileSystem.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>

namespace Platform {

namespace {

std::string Create(const std::string& path) {
    LocalFileSystem().CreateFolder(path);
    return std::filesystem::canonical(path);
}

} // namespace

// The system lets go of the lock when the process ends, so a crash leaves nothing to clean up.
DataFolder::DataFolder(const std::string& path) : m_Path(Create(path)), m_Lock(m_Path + "/lock", O_RDWR | O_CREAT) {
    if (::flock(m_Lock.descriptor(), LOCK_EX | LOCK_NB) != 0) {
        throw Engine::FileError("Another game is using " + m_Path + ": close it, or choose another --data-dir.");
    }
}

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/orlep";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Engine::FileError("HOME is not set: name a folder for the save with --data-dir.");
    return std::string(home) + "/.local/share/orlep";
}

} // namespace Platform
