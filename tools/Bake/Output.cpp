/*
 * Writes baked files only where they are missing or differ, and records each one, changed or not,
 * so that RemoveStale spares it.
 */
#include "tools/Bake/Output.h"

namespace Bake {

void Output::Put(const Path& name, std::string_view content) {
    const Path file = m_Folder / name;
    if (!exists(file) || ReadFile(file) != content) WriteFile(file, content);
    const std::scoped_lock lock(m_Mutex);
    m_Current.insert(file);
}

void Output::RemoveStale(const Path& subfolder) {
    const std::scoped_lock lock(m_Mutex);
    for (const Path& file : ListFiles(m_Folder / subfolder)) {
        if (!m_Current.contains(file)) remove(file);
    }
}

} // namespace Bake
