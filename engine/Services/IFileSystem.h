#pragma once

#include <cstdint>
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

/// The player's files, by full paths built on IApplication's data paths. Every operation has finished, and what it
/// wrote is on the disk, when it returns. Failures throw FileError.
class IFileSystem {
public:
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

    void Copy(const std::string& from, const std::string& to) { Write(to, Read(from)); }

    /// Leaves either the old content or the new, whenever the process dies.
    void WriteAtomically(const std::string& path, std::string_view content) {
        const std::string temporary = path + ".tmp";
        Write(temporary, content);
        Rename(temporary, path);
    }
};

} // namespace Engine
