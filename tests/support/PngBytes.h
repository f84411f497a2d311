#pragma once

#include "platform/Local/TemporaryFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Platform {

/// The bytes of a PNG of `width` by `height` pixels, each `pixelAt(x, y)` as a word of its red, green, blue and alpha
/// from the lowest byte up, as an atlas page is stored.
template <typename PixelAt>
std::string PngBytes(int width, int height, PixelAt pixelAt) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) row[x] = pixelAt(x, y);
    }
    const TemporaryFolder folder;
    const std::filesystem::path path = std::filesystem::path(folder.path()) / "Page.png";
    EXPECT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0);
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace Platform
