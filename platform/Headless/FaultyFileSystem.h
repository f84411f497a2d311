#pragma once

#include "engine/Services/IFileSystem.h"

#include <atomic>

namespace Platform {

class Faults;

/// Puts the faults DiskFull, FileFail and FileKill in front of another file system. A write that is hit leaves half
/// of its content behind. A dead process cannot clean up, so after a kill nothing reaches the files any more. Beneath
/// a queue, the faults strike on its thread, and the kill is known there first.
class FaultyFileSystem : public Engine::IFileSystem {
public:
    FaultyFileSystem(Engine::IFileSystem& files, Faults& faults) : m_Files(files), m_Faults(faults) {}

    bool Exists(const std::string& path) const override { return m_Files.Exists(path); }
    std::string Read(const std::string& path) const override { return m_Files.Read(path); }
    std::vector<std::string> List(const std::string& folder, std::string_view suffix) const override;
    std::int64_t FreeSpace(const std::string& folder) const override;
    void Write(const std::string& path, std::string_view content) override;
    void Append(const std::string& path, std::string_view content) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    Ticket Fence() const override { return m_Files.Fence(); }
    bool AwaitFence(Ticket ticket) const override { return m_Files.AwaitFence(ticket); }
    bool IsLost(Ticket ticket) const override { return m_Files.IsLost(ticket); }
    std::optional<Engine::FileError> TakeFailure() override { return m_Files.TakeFailure(); }

    bool isKilled() const { return m_Killed.load(); }
    void SetKilled(bool killed) { m_Killed.store(killed); }

private:
    /// Counts one change. Throws when it is to fail.
    bool MayChange(const std::string& path);

    Engine::IFileSystem& m_Files;
    Faults& m_Faults;
    std::atomic<bool> m_Killed = false;
};

} // namespace Platform
