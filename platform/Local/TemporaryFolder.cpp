/*
 * Creates a uniquely named folder among the system's temporary ones and removes it again.
 */
#include "platform/Local/TemporaryFolder.h"

#include "platform/Local/FileHandle.h"

#include <cstdlib>
#include <filesystem>

namespace Platform {

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "orlep-XXXXXX") {
    // Writes the name it chose over the X's in m_Path itself.
    if (!::mkdtemp(m_Path.data())) ThrowFileError("create the folder", m_Path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace Platform
