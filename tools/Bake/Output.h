#pragma once

#include "tools/Bake/System.h"

#include <mutex>
#include <set>

namespace Bake {

/// The folder of baked assets. A file is touched only when its content changes. Safe to fill from many threads.
class Output {
public:
    explicit Output(const Path& folder) : m_Folder(absolute(folder)) {}

    void Put(const Path& name, std::string_view content);

    /// Removes the files below `subfolder` that this bake has not put there.
    void RemoveStale(const Path& subfolder);

private:
    Path m_Folder;
    std::mutex m_Mutex;
    std::set<Path> m_Current;
};

} // namespace Bake
