#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform {

/// Pixels as 0xAARRGGBB with the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * std::size_t(height)) {}

    std::uint32_t* row(int y) { return pixels.data() + std::ptrdiff_t{y} * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + std::ptrdiff_t{y} * width; }
    int pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace Platform
