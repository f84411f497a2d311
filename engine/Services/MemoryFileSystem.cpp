/*
 * Keeps files in memory as a map from path to content, with created folders in a set beside it.
 * Each method takes the one mutex first, then brings its path to a single form through Normal, so
 * different spellings reach the same entry. The mutex is not recursive, so no method here may call
 * another that locks. Writing a file adds no folder, so its parent exists only after CreateFolder.
 */
#include "engine/Services/MemoryFileSystem.h"

#include <filesystem>

namespace Engine {

namespace {

// Turns "a/./b/../c/" into "a/c". The size check keeps the root "/" from becoming empty.
std::string Normal(const std::string& path) {
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    if (normal.size() > 1 && normal.ends_with('/')) normal.pop_back();
    return normal;
}

} // namespace

bool MemoryFileSystem::Exists(const std::string& path) const {
    const std::scoped_lock lock(m_Mutex);
    return m_Files.contains(Normal(path)) || m_Folders.contains(Normal(path));
}

std::string MemoryFileSystem::Read(const std::string& path) const {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Files.find(Normal(path));
    if (found == m_Files.end()) throw FileError("Cannot read " + path + ": no such file");
    return found->second;
}

std::vector<std::string> MemoryFileSystem::List(const std::string& folder, std::string_view suffix) const {
    const std::scoped_lock lock(m_Mutex);
    const std::filesystem::path parent = Normal(folder);
    std::vector<std::string> paths;
    for (const auto& [name, content] : m_Files) {
        const std::filesystem::path path = name;
        // Only direct children match: for "data", "data/x.json" is listed but "data/sub/x.json" is
        // not. The result starts with the folder as the caller spelled it.
        if (name.ends_with(suffix) && path.parent_path() == parent) paths.push_back(folder / path.filename());
    }
    return paths;
}

std::int64_t MemoryFileSystem::FreeSpace(const std::string& folder) const {
    const std::scoped_lock lock(m_Mutex);
    if (!m_FreeSpace) throw FileError("Cannot measure the free space of " + folder);
    return *m_FreeSpace;
}

void MemoryFileSystem::Write(const std::string& path, std::string_view content) {
    const std::scoped_lock lock(m_Mutex);
    m_Files[Normal(path)] = content;
}

void MemoryFileSystem::Append(const std::string& path, std::string_view content) {
    const std::scoped_lock lock(m_Mutex);
    m_Files[Normal(path)] += content;
}

void MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    const std::scoped_lock lock(m_Mutex);
    // The entry leaves the map before the target is written, so renaming a file to itself keeps
    // its content. An existing target is overwritten.
    auto file = m_Files.extract(Normal(from));
    if (!file) throw FileError("Cannot rename " + from + ": no such file");
    m_Files[Normal(to)] = std::move(file.mapped());
}

void MemoryFileSystem::Delete(const std::string& path) {
    const std::scoped_lock lock(m_Mutex);
    m_Files.erase(Normal(path));
}

void MemoryFileSystem::CreateFolder(const std::string& path) {
    const std::scoped_lock lock(m_Mutex);
    m_Folders.insert(Normal(path));
}

} // namespace Engine
