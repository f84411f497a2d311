/*
 * Implements the file operations with POSIX calls and std::filesystem; a failed read, write or
 * rename is thrown as a file error. With Flush::ToDisk, Write flushes the file itself, while
 * Rename and Delete flush the folder that holds the name. Append does not flush in either mode.
 */
#include "platform/Local/LocalFileSystem.h"

#include "platform/Local/FileHandle.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr std::size_t ReadBlockSize = 16384;

// A single call may take only part of the content: if 10 of 16 bytes are written, the next round
// sends the other 6. A call interrupted by a signal is simply repeated.
void WriteAll(const FileHandle& file, std::string_view content, const std::string& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.descriptor(), content.data(), content.size());
        if (written < 0 && errno != EINTR) ThrowFileError("write", path);
        if (written > 0) content.remove_prefix(written);
    }
}

} // namespace

bool LocalFileSystem::Exists(const std::string& path) const {
    return ::access(path.c_str(), F_OK) == 0;
}

std::string LocalFileSystem::Read(const std::string& path) const {
    const FileHandle file(path, O_RDONLY);
    std::string content;
    std::array<char, ReadBlockSize> block;
    // Only 0, the end of the file, stops the loop. An interrupted read gives -1, which appends
    // nothing and tries again.
    while (const ssize_t count = ::read(file.descriptor(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) ThrowFileError("read", path);
        if (count > 0) content.append(block.data(), count);
    }
    return content;
}

std::vector<std::string> LocalFileSystem::List(const std::string& folder, std::string_view suffix) const {
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) paths.push_back(entry.path());
    }
    // A folder that does not exist gives an empty list; one that exists but cannot be read is an
    // error.
    if (error && Exists(folder)) throw Engine::FileError("Cannot list " + folder + ": " + error.message());
    // The order of a directory listing is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::int64_t LocalFileSystem::FreeSpace(const std::string& folder) const {
    struct statvfs volume{};
    if (::statvfs(folder.c_str(), &volume) != 0) ThrowFileError("measure the free space of", folder);
    // Counts the blocks open to ordinary users, not those reserved for root: 1000 blocks of 4096
    // bytes give 4096000.
    return static_cast<std::int64_t>(volume.f_bavail * volume.f_frsize);
}

void LocalFileSystem::Write(const std::string& path, std::string_view content) {
    FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC);
    WriteAll(file, content, path);
    // The flush needs the descriptor, so it comes before Close.
    if (m_Flush == Flush::ToDisk && ::fsync(file.descriptor()) != 0) ThrowFileError("flush", path);
    // Some file systems report a failed write only on closing, so the result counts.
    if (!file.Close()) ThrowFileError("close", path);
}

void LocalFileSystem::Append(const std::string& path, std::string_view content) {
    WriteAll(FileHandle(path, O_WRONLY | O_CREAT | O_APPEND), content, path);
}

void LocalFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowFileError("rename", from);
    FlushFolderOf(to);
}

void LocalFileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0) {
        // Only a real removal changes the folder. A file that is already missing is neither
        // flushed nor an error.
        FlushFolderOf(path);
    } else if (errno != ENOENT) {
        ThrowFileError("delete", path);
    }
}

void LocalFileSystem::CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw Engine::FileError("Cannot create the folder " + path + ": " + error.message());
}

// A name is part of its folder, not of its file. Some file systems cannot flush a folder, which is no failure.
void LocalFileSystem::FlushFolderOf(const std::string& path) const {
    if (m_Flush == Flush::Never) return;
    // A bare name such as "a.txt" has no parent path; making it absolute first gives the working
    // folder.
    const FileHandle folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder.descriptor());
}

} // namespace Platform
