#pragma once

#include <string>

namespace Platform {

/// A fresh, empty folder that is deleted with all it holds when dropped.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_Path; }

private:
    std::string m_Path;
};

} // namespace Platform
