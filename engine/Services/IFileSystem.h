#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A file operation failed. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's files, by full paths built on IApplication's data paths. Every operation acts as if each change asked
/// for before it had finished: a read finds what they wrote. Changes (Write, Append, Rename, Delete, CreateFolder)
/// reach the disk in the order they were asked for, one at a time, so that a kill leaves the files as they stood after
/// one of them. Any thread may ask for them, as long as one file's are asked for from one thread. A change that can be
/// seen to fail at once throws FileError; one that fails on its way to the disk is held until TakeFailure hands it
/// over, and no later change is made until then. From that failure on, reads find the disk as the changes before it
/// left it, and none of those that were lost. Where nothing says otherwise, every change is on the disk, or has
/// thrown, when it returns.
class IFileSystem {
public:
    /// Counts the changes asked for: the first is 1.
    using Ticket = std::uint64_t;

    virtual ~IFileSystem() = default;

    /// Whether there is such a file or folder.
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) const = 0;

    /// The full paths of the folder's files whose names end in the suffix, sorted.
    virtual std::vector<std::string> List(const std::string& folder, std::string_view suffix) const = 0;

    /// The bytes that may still be written to the volume that holds the folder.
    virtual std::int64_t FreeSpace(const std::string& folder) const = 0;

    /// Creates or overwrites the file, in a folder that must exist.
    virtual void Write(const std::string& path, std::string_view content) = 0;

    /// Adds to the end of the file, creating it if need be. Meant for journals: it does not wait for the disk.
    virtual void Append(const std::string& path, std::string_view content) = 0;

    /// Replaces a file at the destination in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    /// Deleting a file that is not there does nothing.
    virtual void Delete(const std::string& path) = 0;

    /// Creates the missing parents too.
    virtual void CreateFolder(const std::string& path) = 0;

    /// The ticket of the last change asked for so far. Any thread.
    virtual Ticket Fence() const { return 0; }

    /// Waits until the changes up to the ticket have reached the disk or been given up. True if the change that the
    /// ticket names is on the disk: since a failure stops the changes after it, so are those asked for before it,
    /// back to the last failure taken. Any thread.
    virtual bool AwaitFence(Ticket) const { return true; }

    /// Whether the change that the ticket names failed on its way to the disk, or was given up after one that did.
    /// False while it is still on its way: it waits for nothing. Any thread.
    virtual bool IsLost(Ticket) const { return false; }

    /// A change that failed on its way to the disk, once. Until it is taken, the changes after it are given up.
    virtual std::optional<FileError> TakeFailure() { return std::nullopt; }

    void Copy(const std::string& from, const std::string& to) { Write(to, Read(from)); }

    /// Leaves either the old content or the new, whenever the process dies.
    void WriteAtomically(const std::string& path, std::string_view content) {
        const std::string temporary = path + ".tmp";
        Write(temporary, content);
        Rename(temporary, path);
    }
};

} // namespace Engine
