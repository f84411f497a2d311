#pragma once

#include <string>

namespace Platform {

/// An open file descriptor, closed when dropped.
class FileHandle {
public:
    /// The flags are those of open(2). Throws FileError.
    FileHandle(const std::string& path, int flags);
    ~FileHandle();

    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int descriptor() const { return m_Descriptor; }

    /// Some file systems report a failed write only now. False, with errno set, if so.
    [[nodiscard]] bool Close();

private:
    int m_Descriptor;
};

/// Throws a FileError that names the action, the file and the reason in errno.
[[noreturn]] void ThrowFileError(const char* action, const std::string& path);

} // namespace Platform
