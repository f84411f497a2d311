/*
 * Keeps made files in one folder under names derived from their recipes, so that the same recipe
 * finds the same file again. Get makes a missing file under a scratch name and renames it into
 * place; if `make` throws, the scratch file is removed and nothing appears under the final name.
 */
#include "tools/Bake/Cache.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdint>

namespace Bake {

namespace {

uint64_t Fnv1a(std::string_view bytes) {
    constexpr uint64_t OffsetBasis = 0xcbf29ce484222325;
    constexpr uint64_t Prime = 0x100000001b3;
    uint64_t hash = OffsetBasis;
    // The cast matters where char is signed: a byte above 127 would otherwise be sign-extended and
    // change the upper bits. Overflow wraps, as the hash intends.
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * Prime;
    return hash;
}

} // namespace

// An absolute path stays right if the working directory changes later.
Cache::Cache(const Path& folder) : m_Folder(absolute(folder)) {
    create_directories(m_Folder);
}

Path Cache::Locate(std::string_view recipe, std::string_view extension) const {
    // Two recipes clash only if both hash and length agree. A recipe of 300 bytes gives a name
    // with "-12c" after the hash.
    return m_Folder / fmt::format("{:016x}-{:x}{}", Fnv1a(recipe), recipe.size(), extension);
}

Path Cache::Get(std::string_view recipe, std::string_view extension,
                const std::function<void(const Path&)>& make) const {
    Path file = Locate(recipe, extension);
    if (!exists(file)) {
        // Renaming is atomic, so another process sees the whole file or none.
        const Scratch draft(*this, extension);
        make(draft.path());
        rename(draft.path(), file);
    }
    return file;
}

// No two living objects share both a process and an address.
Cache::Scratch::Scratch(const Cache& cache, std::string_view extension)
    : m_Path(cache.m_Folder / fmt::format("scratch-{}-{}{}", getpid(), static_cast<const void*>(this), extension)) {}

Cache::Scratch::~Scratch() {
    // A destructor must not throw, and after a successful rename there is nothing left to remove.
    std::error_code ignored;
    remove(m_Path, ignored);
}

} // namespace Bake
