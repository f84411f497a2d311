#pragma once

#include "engine/Services/IFileSystem.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace Engine {

/// Files that last as long as the object. Unlike a disk, it lets a file be written to a folder nobody has created. Any
/// thread may use it.
class MemoryFileSystem : public IFileSystem {
public:
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder, std::string_view suffix) const override;
    std::int64_t FreeSpace(const std::string& folder) const override;
    void Write(const std::string& path, std::string_view content) override;
    void Append(const std::string& path, std::string_view content) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void CreateFolder(const std::string& path) override;

    /// With nothing, the query fails.
    void SetFreeSpace(std::optional<std::int64_t> bytes) {
        const std::scoped_lock lock(m_Mutex);
        m_FreeSpace = bytes;
    }

    /// Path to content, while no other thread changes them.
    const std::map<std::string, std::string>& files() const { return m_Files; }

private:
    mutable std::mutex m_Mutex;
    std::map<std::string, std::string> m_Files;
    std::set<std::string> m_Folders;
    std::optional<std::int64_t> m_FreeSpace = INT64_MAX;
};

} // namespace Engine
