/*
 * Serves assets from a base folder and an optional overlay, and finds the folder of the running
 * program. Exists and Read both resolve a path through Locate, so they agree on which file wins.
 * List instead walks both folders and merges the names.
 */
#include "engine/Services/FolderAssets.h"

#include "engine/Core/Format.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ConfigFolder = "config/";

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    // With an error code, a failed lookup counts as no file instead of throwing.
    return fs::is_regular_file(path, ignored);
}

// Names come from saves and from the back end too, and must not lead out of the folder.
bool StaysInside(const fs::path& path) {
    // Compares whole components: "a..b/c" passes, while "a/../b" is refused although it would end
    // up inside.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

void AddFilesBelow(const fs::path& root, std::string_view folder, std::set<std::string>& paths) {
    std::error_code noSuchFolder;
    // A missing folder yields the end iterator, so the loop adds nothing.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, noSuchFolder)) {
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root));
    }
}

} // namespace

FolderAssets::FolderAssets(std::string folder, std::string overlay)
    : m_Folder(std::move(folder)), m_Overlay(std::move(overlay)) {}

bool FolderAssets::Exists(std::string_view path) const {
    return Locate(path).has_value();
}

std::string FolderAssets::Read(std::string_view path) const {
    const std::optional<std::string> file = Locate(path);
    if (!file) throw AssetError(Format("There is no asset \"{0}\" in {1}", path, m_Folder));
    std::string bytes(fs::file_size(*file), '\0');
    // A read that comes up short of the measured size also sets the fail state, and so throws.
    if (!std::ifstream(*file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw AssetError(Format("The asset {0} cannot be read", *file));
    }
    return bytes;
}

std::vector<std::string> FolderAssets::List(std::string_view folder) const {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and keeps one entry for a file present in both folders.
    std::set<std::string> paths;
    AddFilesBelow(m_Folder, folder, paths);
    if (!m_Overlay.empty()) AddFilesBelow(m_Overlay, folder, paths);
    return {paths.begin(), paths.end()};
}

std::optional<std::string> FolderAssets::Locate(std::string_view path) const {
    if (!StaysInside(path)) return std::nullopt;
    std::vector<fs::path> candidates;
    if (!m_Overlay.empty()) {
        candidates.push_back(fs::path(m_Overlay) / path);
        if (path.starts_with(ConfigFolder))
            candidates.push_back(fs::path(m_Overlay) / path.substr(ConfigFolder.size()));
    }
    candidates.push_back(fs::path(m_Folder) / path);
    // The first existing candidate wins, so their order is the precedence. For "config/a.json":
    // the overlay's "config/a.json", the overlay's "a.json", then the base folder's
    // "config/a.json".
    const auto found = std::ranges::find_if(candidates, IsFile);
    return found == candidates.end() ? std::nullopt : std::optional(found->string());
}

std::string FindBakedFolder(const fs::path& program) {
    // Drops the file name and its folder: "/usr/bin/game" gives "/usr", so the candidates are
    // "/usr/share/games/game/baked" and then "/usr/baked".
    const fs::path top = program.parent_path().parent_path();
    const fs::path installed = top / "share" / "games" / program.filename() / "baked";
    const fs::path built = top / "baked";
    for (const fs::path& folder : {installed, built}) {
        std::error_code ignored;
        if (fs::is_directory(folder, ignored)) return folder.string();
    }
    throw AssetError(Format("The baked assets of {0} are missing: there is no folder {1}, where an install puts them, "
                            "nor {2}, where a build does",
                            program.string(), installed.string(), built.string()));
}

std::string BakedFolder() {
    // Linux links this to the running executable, so the working directory plays no part.
    return FindBakedFolder(fs::read_symlink("/proc/self/exe"));
}

} // namespace Engine
