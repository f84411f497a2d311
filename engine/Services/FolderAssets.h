#pragma once

#include "engine/Services/IAssets.h"

#include <filesystem>
#include <optional>

namespace Engine {

/// Assets in a folder on disk. Files of the overlay folder, if there is one, stand in for those of the same path;
/// for a file of "config/" the overlay may leave that folder out.
class FolderAssets : public IAssets {
public:
    explicit FolderAssets(std::string folder, std::string overlay = {});

    bool Exists(std::string_view path) const override;
    std::string Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    std::string FileOf(std::string_view path) const override { return Locate(path).value_or(""); }

private:
    std::optional<std::string> Locate(std::string_view path) const;

    std::string m_Folder;
    std::string m_Overlay;
};

/// Where the baked assets of the program at `program` lie. Installed as PREFIX/bin/NAME, it finds them in
/// PREFIX/share/games/NAME/baked, away from the player's data; in the build tree, in "baked" beside its "bin". Throws
/// an AssetError naming what is missing and both places that it looked in.
std::string FindBakedFolder(const std::filesystem::path& program);

/// The baked assets of the running program.
std::string BakedFolder();

} // namespace Engine
