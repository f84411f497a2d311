#pragma once

#include "tools/Bake/System.h"

namespace Bake {

/// Finished files, named by a hash of everything that went into them. Any number of threads, processes and
/// checkouts can share one folder, and it can be deleted at any time between bakes.
class Cache {
public:
    explicit Cache(const Path& folder);

    /// Where the file made from `recipe` lies, whether or not it has been made yet.
    Path Locate(std::string_view recipe, std::string_view extension) const;

    /// The file made from `recipe`. If it is not there yet, `make` must write it to the path that it is given.
    Path Get(std::string_view recipe, std::string_view extension, const std::function<void(const Path&)>& make) const;

    /// A file name that nobody else uses. The file is removed with this object.
    class Scratch {
    public:
        Scratch(const Cache& cache, std::string_view extension);
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        ~Scratch();

        const Path& path() const { return m_Path; }

    private:
        Path m_Path;
    };

private:
    Path m_Folder;
};

} // namespace Bake
