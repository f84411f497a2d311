#pragma once

#include "platform/Local/FileHandle.h"

#include <string>

namespace Platform {

/// The folder of one player's files, created if need be and locked against other games for as long as this lives.
class DataFolder {
public:
    /// Throws when the folder cannot be created, or another game holds it.
    explicit DataFolder(const std::string& path);

    /// The game's folder below the XDG data home.
    static std::string DefaultPath();

    /// Absolute, without a final slash.
    const std::string& path() const { return m_Path; }

private:
    std::string m_Path;
    FileHandle m_Lock;
};

} // namespace Platform
