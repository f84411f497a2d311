// orlep-pages BAKED_FOLDER PAGES_FOLDER: writes NAME@LEVEL.pixels for each atlases/NAME.png at each level from the
// finest that a window of the usual size draws its sprites at to the coarsest, where it lacks a current one, and
// removes those whose PNG or level is gone.
#include "engine/Scene/Geometry.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/SpriteCatalog.h"
#include "platform/Sdl/AtlasPages.h"
#include "platform/Sdl/WindowSize.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// By page: the finest level that any of its sprites is drawn at, at rest, in a window of the usual size.
std::map<std::string, int> FinestLevels(const fs::path& baked) {
    const Engine::FolderAssets assets(baked.string());
    const Engine::SpriteCatalog catalog(assets);
    constexpr float UsualScale = float(Platform::UsualWindowSize.width) / Engine::ScreenSize.x;
    std::map<std::string, int> finest;
    for (const Engine::SpriteInfo* sprite : catalog.All()) {
        const int level = Platform::FinestLevelOf(*sprite, UsualScale);
        const auto [found, isNew] = finest.try_emplace(sprite->page, level);
        if (!isNew) found->second = std::min(found->second, level);
    }
    return finest;
}

void Bake(const fs::path& baked, const fs::path& pages) {
    fs::create_directories(pages);
    const std::map<std::string, int> finest = FinestLevels(baked);
    std::set<fs::path> current;
    for (const auto& entry : fs::directory_iterator(baked / "atlases")) {
        if (entry.path().extension() != ".png") continue;
        const std::string page = "atlases/" + entry.path().filename().string();
        const auto levels = finest.find(page);
        const std::string png = ReadFile(entry.path());
        for (int level = levels == finest.end() ? 1 : levels->second; level <= Platform::CoarsestLevel; ++level) {
            const fs::path output = pages / Platform::PageFiles::NameOf(page, level);
            current.insert(output);
            if (Platform::PageFiles::IsMadeFrom(output, entry.path(), png)) continue;

            const fs::path part = output.string() + ".part";
            std::ofstream(part, std::ios::binary) << Platform::PageFiles::Make(png, entry.path(), page, level);
            fs::rename(part, output);
        }
    }
    for (const auto& entry : fs::directory_iterator(pages))
        if (!current.contains(entry.path())) fs::remove(entry.path());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: orlep-pages BAKED_FOLDER PAGES_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        Bake(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "orlep-pages: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
