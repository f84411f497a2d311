#pragma once

#include <algorithm>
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
    /// For each block of `OpaqueBlock` pixels square, row by row, whether all of them are opaque, where it has been
    /// noted: it outlasts the pixels.
    std::vector<bool> opaqueBlocks;

    static constexpr int OpaqueBlock = 4;
    int blocksWide() const { return (width + OpaqueBlock - 1) / OpaqueBlock; }
    void NoteOpaqueBlocks() {
        opaqueBlocks.assign(std::size_t(blocksWide()) * std::size_t((height + OpaqueBlock - 1) / OpaqueBlock), true);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* line = row(y);
            const std::size_t first = std::size_t(y / OpaqueBlock) * std::size_t(blocksWide());
            for (int x = 0; x < width; x += OpaqueBlock) {
                const std::size_t block = first + std::size_t(x / OpaqueBlock);
                if (!opaqueBlocks[block]) continue;
                for (int inside = x; inside < std::min(x + OpaqueBlock, width); ++inside)
                    if (line[inside] >> 24 != 0xff) opaqueBlocks[block] = false;
            }
        }
    }
};

} // namespace Platform
