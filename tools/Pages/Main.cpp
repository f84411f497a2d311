// orlep-pages BAKED_FOLDER PAGES_FOLDER: writes NAME.pixels for each atlases/NAME.png that lacks a current one, and
// removes those whose PNG is gone.
#include "platform/Sdl/AtlasPages.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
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

void Bake(const fs::path& baked, const fs::path& pages) {
    fs::create_directories(pages);
    std::set<fs::path> current;
    for (const auto& entry : fs::directory_iterator(baked / "atlases")) {
        if (entry.path().extension() != ".png") continue;
        const std::string page = "atlases/" + entry.path().filename().string();
        const fs::path output = pages / Platform::PageFiles::NameOf(page);
        current.insert(output);
        const std::string png = ReadFile(entry.path());
        if (fs::exists(output) && Platform::PageFiles::IsMadeFrom(ReadFile(output), png)) continue;

        const fs::path part = output.string() + ".part";
        std::ofstream(part, std::ios::binary) << Platform::PageFiles::Make(png, page);
        fs::rename(part, output);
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
