#pragma once

#include "engine/Services/IFileSystem.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Platform {

/// Hands every change to a thread of its own, which makes them one after the other on the files beneath, with all
/// their waits for the disk, so that the thread that asks for them never waits. Reads find the changes still on
/// their way first, then the files beneath. A change that fails there is held for TakeFailure, and those asked for
/// after it are given up until it is taken, so that a write that failed is never renamed over the file it was to
/// replace. From the failure on, reads find the files beneath alone, as the changes before it left them: what was
/// lost is never read back. Destroying it waits for every change asked for.
class QueuedFileSystem : public Engine::IFileSystem {
public:
    explicit QueuedFileSystem(Engine::IFileSystem& files);
    ~QueuedFileSystem() override;

    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder, std::string_view suffix) const override;
    std::int64_t FreeSpace(const std::string& folder) const override;
    void Write(const std::string& path, std::string_view content) override;
    void Append(const std::string& path, std::string_view content) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void CreateFolder(const std::string& path) override;

    Ticket Fence() const override;
    bool AwaitFence(Ticket ticket) const override;
    bool IsLost(Ticket ticket) const override;
    std::optional<Engine::FileError> TakeFailure() override;

private:
    /// What a path will be once the changes on their way have been made.
    struct Pending {
        enum class Kind { File, Folder, Absent };
        Kind kind = Kind::File;
        /// Null for a file whose content is only known to the disk once its change is made, such as a rename's.
        std::shared_ptr<const std::string> content;
        /// The last change that gives the path this state.
        Ticket ticket = 0;
    };

    struct Change {
        Ticket ticket = 0;
        std::vector<std::string> paths;
        std::function<void(Engine::IFileSystem&)> make;
    };

    /// A run of changes that never reached the disk: one that failed and those given up after it.
    struct Lost {
        Ticket first = 0;
        Ticket last = 0;
    };

    /// What a path is taken to be: by a read, the disk's once a change has failed; by a change that is asked for,
    /// what the changes asked before it will make of it, since it is given up with them if they are lost.
    enum class Sight { Disk, Asked };

    void Ask(std::vector<std::string> paths, std::function<void(Engine::IFileSystem&)> make,
             const std::function<void(Ticket)>& foresee);
    std::optional<Pending> Find(const std::string& path, Sight sight) const;
    bool IsPresent(const std::string& path, const std::optional<Pending>& pending) const;
    bool IsFolder(const std::string& path) const;
    /// With the lock held.
    bool HasLost(Ticket ticket) const;
    void Run();

    Engine::IFileSystem& m_Files;
    mutable std::mutex m_Mutex;
    mutable std::condition_variable m_Changed;
    std::deque<Change> m_Queue;
    std::map<std::string, Pending> m_Pending;
    std::vector<Lost> m_Lost;
    std::optional<Engine::FileError> m_Failure;
    Ticket m_Asked = 0;
    /// Every change up to this one has been made or given up.
    Ticket m_Settled = 0;
    bool m_IsStopping = false;
    std::thread m_Writer;
};

} // namespace Platform
