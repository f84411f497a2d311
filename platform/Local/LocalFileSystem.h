#pragma once

#include "engine/Services/IFileSystem.h"

namespace Platform {

/// The real disk.
class LocalFileSystem : public Engine::IFileSystem {
public:
    /// Scripted games skip the waiting: their files need only outlast the process, not a power cut.
    enum class Flush { ToDisk, Never };

    explicit LocalFileSystem(Flush flush = Flush::ToDisk) : m_Flush(flush) {}

    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder, std::string_view suffix) const override;
    std::int64_t FreeSpace(const std::string& folder) const override;
    void Write(const std::string& path, std::string_view content) override;
    void Append(const std::string& path, std::string_view content) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void CreateFolder(const std::string& path) override;

private:
    void FlushFolderOf(const std::string& path) const;

    Flush m_Flush;
};

} // namespace Platform
