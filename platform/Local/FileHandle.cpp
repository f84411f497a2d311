#include "platform/Local/FileHandle.h"

#include "engine/Services/IFileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Platform {

FileHandle::FileHandle(const std::string& path, int flags)
    : m_Descriptor(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (m_Descriptor < 0) ThrowFileError("open", path);
}

FileHandle::~FileHandle() {
    if (m_Descriptor >= 0) ::close(m_Descriptor);
}

bool FileHandle::Close() {
    return ::close(std::exchange(m_Descriptor, -1)) == 0;
}

void ThrowFileError(const char* action, const std::string& path) {
    const std::string reason = std::strerror(errno);
    throw Engine::FileError(std::string("Cannot ") + action + " " + path + ": " + reason);
}

} // namespace Platform
