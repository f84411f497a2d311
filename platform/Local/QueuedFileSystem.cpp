/*
 * Ask gives each change the next ticket and, under the one mutex, records in m_Pending what its
 * paths will be and queues the call for the writer thread. Run makes the queued calls on m_Files
 * in ticket order, drops the pending states that they fulfil and raises m_Settled, which is what
 * AwaitFence waits for. Queries ask Find for a pending state first and go to m_Files without one.
 * After a failure Run makes no further call, and only lengthens the last run in m_Lost until
 * TakeFailure empties the queue and the pending states.
 */
#include "platform/Local/QueuedFileSystem.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Platform {

namespace {

[[noreturn]] void Refuse(const char* action, const std::string& path, const char* reason) {
    throw Engine::FileError(std::string("Cannot ") + action + " " + path + ": " + reason);
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().lexically_normal().native();
}

} // namespace

// m_Writer is the last member declared, so the mutex, queue and flags that Run uses exist before
// the thread starts.
QueuedFileSystem::QueuedFileSystem(Engine::IFileSystem& files) : m_Files(files), m_Writer([this] { Run(); }) {}

QueuedFileSystem::~QueuedFileSystem() {
    {
        // The flag is set under the lock, or the writer could test it, miss the notification and
        // then sleep for good.
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Changed.notify_all();
    // Run returns only once the queue is empty, so the files beneath must outlive this call.
    m_Writer.join();
}

bool QueuedFileSystem::Exists(const std::string& path) const {
    return IsPresent(path, Find(path, Sight::Disk));
}

bool QueuedFileSystem::IsPresent(const std::string& path, const std::optional<Pending>& pending) const {
    // A pending state outweighs the disk: a file whose deletion is still queued counts as absent
    // although the disk has it.
    if (pending) return pending->kind != Pending::Kind::Absent;
    return m_Files.Exists(path);
}

std::string QueuedFileSystem::Read(const std::string& path) const {
    const std::optional<Pending> pending = Find(path, Sight::Disk);
    if (!pending) return m_Files.Read(path);
    if (pending->kind == Pending::Kind::Absent) Refuse("open", path, "No such file or directory");
    if (pending->kind == Pending::Kind::Folder) Refuse("read", path, "Is a directory");
    if (pending->content) return *pending->content;
    // The content is null after a rename or an append to a file that only the disk held, so the
    // disk must catch up to that ticket first.
    AwaitFence(pending->ticket);
    return m_Files.Read(path);
}

// The changes on their way are looked at before the disk: one made in between is then found in both.
std::vector<std::string> QueuedFileSystem::List(const std::string& folder, std::string_view suffix) const {
    std::vector<std::pair<std::string, bool>> pending;
    {
        // The matches are copied out, so that the lock is not held while the disk is listed.
        const std::scoped_lock lock(m_Mutex);
        const std::string normal = std::filesystem::path(folder).lexically_normal().native();
        for (const auto& [path, state] : m_Pending) {
            // The added name makes a trailing slash harmless: "saves" and "saves/" both come out
            // as the folder "saves".
            if (path.ends_with(suffix) && FolderOf(path) == FolderOf(normal + "/x"))
                pending.emplace_back(path, state.kind == Pending::Kind::File);
        }
        // As for a read of each file.
        if (m_Failure) pending.clear();
    }
    const std::vector<std::string> listed = m_Files.List(folder, suffix);
    // The set keeps a file once when it is found both on its way and on the disk, and returns the
    // paths sorted.
    std::set<std::string> paths(listed.begin(), listed.end());
    for (const auto& [path, isFile] : pending) {
        if (isFile) {
            paths.insert(path);
        } else {
            paths.erase(path);
        }
    }
    return {paths.begin(), paths.end()};
}

std::int64_t QueuedFileSystem::FreeSpace(const std::string& folder) const {
    return m_Files.FreeSpace(folder);
}

void QueuedFileSystem::Write(const std::string& path, std::string_view content) {
    if (IsFolder(path)) Refuse("open", path, "Is a directory");
    // Copied, since the caller's view may end before the writer gets to it. The queued call and
    // the pending state share the one copy.
    auto written = std::make_shared<const std::string>(content);
    Ask(
        {path}, [path, written](IFileSystem& files) { files.Write(path, *written); },
        [&](Ticket ticket) { m_Pending[path] = {Pending::Kind::File, written, ticket}; });
}

void QueuedFileSystem::Append(const std::string& path, std::string_view content) {
    if (IsFolder(path)) Refuse("open", path, "Is a directory");
    auto added = std::make_shared<const std::string>(content);
    // Found out before Ask, which runs the second function with the mutex held: calling Find from
    // there would lock it twice.
    const bool isNew = !IsPresent(path, Find(path, Sight::Asked));
    Ask(
        {path}, [path, added](IFileSystem& files) { files.Append(path, *added); },
        [&](Ticket ticket) {
            Pending& pending = m_Pending[path];
            // A file that the disk alone holds is not read here: a read of it waits for the append instead.
            if (isNew) {
                pending.content = added;
            } else if (pending.content) {
                // A new string rather than a longer old one: after a write of "ab" and an append
                // of "c", reads find "abc", while the queued write must still put down "ab" alone.
                pending.content = std::make_shared<const std::string>(*pending.content + *added);
            }
            pending.kind = Pending::Kind::File;
            pending.ticket = ticket;
        });
}

void QueuedFileSystem::Rename(const std::string& from, const std::string& to) {
    // Refused here, while the caller can still be told: a failure on the writer's thread only
    // shows up later, through TakeFailure.
    if (!IsPresent(from, Find(from, Sight::Asked))) Refuse("rename", from, "No such file or directory");
    if (from != to && IsFolder(to)) Refuse("rename", from, "Is a directory");
    const bool isFolder = IsFolder(from);
    // As the disk would refuse it, so that a caller that finds a folder where its file should be can set it aside.
    if (isFolder && from != to && IsPresent(to, Find(to, Sight::Asked))) Refuse("rename", from, "Not a directory");
    Ask(
        {from, to}, [from, to](IFileSystem& files) { files.Rename(from, to); },
        [&](Ticket ticket) {
            // Otherwise the last assignment below would mark the file absent under its own name.
            if (from == to) return;
            Pending moved{isFolder ? Pending::Kind::Folder : Pending::Kind::File, nullptr, ticket};
            // Content that is still known moves along, so that a read of the new name need not
            // wait for the disk.
            if (const auto found = m_Pending.find(from); found != m_Pending.end())
                moved.content = found->second.content;
            m_Pending[to] = moved;
            m_Pending[from] = {Pending::Kind::Absent, nullptr, ticket};
        });
}

void QueuedFileSystem::Delete(const std::string& path) {
    if (IsFolder(path)) Refuse("delete", path, "Is a directory");
    Ask(
        {path}, [path](IFileSystem& files) { files.Delete(path); },
        [&](Ticket ticket) { m_Pending[path] = {Pending::Kind::Absent, nullptr, ticket}; });
}

void QueuedFileSystem::CreateFolder(const std::string& path) {
    std::vector<std::string> made;
    // Climbs until a folder is present: for "a/b/c" with only "a" there, "a/b/c" and "a/b" are
    // marked as folders to come.
    for (std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
         !folder.empty() && folder != folder.root_path() &&
         !IsPresent(folder.native(), Find(folder.native(), Sight::Asked));
         folder = folder.parent_path()) {
        made.push_back(folder.native());
    }
    Ask(
        made, [path](IFileSystem& files) { files.CreateFolder(path); },
        [&](Ticket ticket) {
            for (const std::string& folder : made) m_Pending[folder] = {Pending::Kind::Folder, nullptr, ticket};
        });
}

QueuedFileSystem::Ticket QueuedFileSystem::Fence() const {
    const std::scoped_lock lock(m_Mutex);
    // Zero before the first change, for which AwaitFence returns at once, as m_Settled starts at
    // zero too.
    return m_Asked;
}

bool QueuedFileSystem::AwaitFence(Ticket ticket) const {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [&] { return m_Settled >= ticket; });
    // Answers for this ticket alone: if 3 was lost and its failure taken, and 4 was made since, a
    // fence at 4 still gives true.
    return !HasLost(ticket);
}

// Also false for a change that is still queued, so the answer is final only once the ticket has
// settled.
bool QueuedFileSystem::IsLost(Ticket ticket) const {
    const std::scoped_lock lock(m_Mutex);
    return HasLost(ticket);
}

bool QueuedFileSystem::HasLost(Ticket ticket) const {
    return std::ranges::any_of(m_Lost, [&](const Lost& lost) { return lost.first <= ticket && ticket <= lost.last; });
}

// The writer is idle from the failure on, so that what it has not given up yet can go at once.
std::optional<Engine::FileError> QueuedFileSystem::TakeFailure() {
    std::optional<Engine::FileError> failure;
    {
        const std::scoped_lock lock(m_Mutex);
        if (!m_Failure) return std::nullopt;
        failure = std::exchange(m_Failure, std::nullopt);
        // There is a run to lengthen, since Run adds one whenever it sets m_Failure. If 3 failed
        // and 6 was the last asked for, the run becomes 3 to 6, and 7 starts afresh.
        m_Lost.back().last = m_Asked;
        m_Settled = m_Asked;
        m_Queue.clear();
        m_Pending.clear();
    }
    // Whoever waits for a ticket that was just given up must wake, as the writer will never reach
    // it.
    m_Changed.notify_all();
    return failure;
}

void QueuedFileSystem::Ask(std::vector<std::string> paths, std::function<void(IFileSystem&)> make,
                           const std::function<void(Ticket)>& foresee) {
    {
        const std::scoped_lock lock(m_Mutex);
        const Ticket ticket = ++m_Asked;
        // Under the same lock as the queueing: if the writer could finish first, the state
        // recorded afterwards would never be erased.
        foresee(ticket);
        m_Queue.push_back({ticket, std::move(paths), std::move(make)});
    }
    // Wakes all, since the writer and the callers of AwaitFence share one condition, and a single
    // wake could reach the wrong one.
    m_Changed.notify_all();
}

std::optional<QueuedFileSystem::Pending> QueuedFileSystem::Find(const std::string& path, Sight sight) const {
    const std::scoped_lock lock(m_Mutex);
    // Every change that has not been made by then is lost: the disk holds all that the game may build on.
    if (sight == Sight::Disk && m_Failure) return std::nullopt;
    const auto found = m_Pending.find(path);
    if (found == m_Pending.end()) return std::nullopt;
    // A copy, because the writer may erase the entry as soon as the lock is released.
    return found->second;
}

// The files beneath are on the disk, which tells a folder from a file.
bool QueuedFileSystem::IsFolder(const std::string& path) const {
    if (const std::optional<Pending> pending = Find(path, Sight::Asked)) return pending->kind == Pending::Kind::Folder;
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void QueuedFileSystem::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return !m_Queue.empty() || m_IsStopping; });
        // Reached with an empty queue only when stopping; changes still queued are dealt with
        // first.
        if (m_Queue.empty()) return;
        Change change = std::move(m_Queue.front());
        m_Queue.pop_front();
        if (m_Failure) {
            m_Lost.back().last = change.ticket;
        } else {
            // Released during the disk's work, so that others can ask for changes and read
            // meanwhile.
            lock.unlock();
            std::optional<Engine::FileError> failure;
            try {
                change.make(m_Files);
            } catch (const std::exception& error) {
                failure.emplace(error.what());
            }
            lock.lock();
            if (failure) {
                m_Failure = std::move(failure);
                m_Lost.push_back({change.ticket, change.ticket});
            } else {
                for (const std::string& path : change.paths) {
                    const auto found = m_Pending.find(path);
                    // Only the state that this change gave: with writes 4 and 5 to one path,
                    // making 4 leaves the entry of 5 in place.
                    if (found != m_Pending.end() && found->second.ticket == change.ticket) m_Pending.erase(found);
                }
            }
        }
        m_Settled = change.ticket;
        m_Changed.notify_all();
    }
}

} // namespace Platform
