/*
 * Loads, saves and combines pixels held as four bytes each, row after row without padding. Loading
 * and saving go through SDL surfaces, and a failure there throws an error that names the file. For
 * an atlas, a picture is loaded, bled and then pasted, in that order, so that the repeated margin
 * carries the bled colours too. DrawShrunk instead blends a picture onto an opaque ground.
 */
#include "tools/Bake/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace Bake {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BytesPerPixel = sizeof(Bitmap::Pixel);

void Require(bool succeeded, const Path& file) {
    if (!succeeded) throw Error(fmt::format("{}: {}", file.string(), SDL_GetError()));
}

/// The image library counts its users without a lock, so it is started once, before any thread can race on it.
void StartImageLibrary() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
}

} // namespace

// Index(0, height) is the number of pixels. It reads m_Width, which must therefore stay declared
// before m_Pixels. New pixels are all zero, hence clear.
Bitmap::Bitmap(int width, int height) : m_Width(width), m_Height(height), m_Pixels(Index(0, height)) {}

Bitmap Bitmap::Load(const Path& png) {
    StartImageLibrary();
    const Surface surface(IMG_Load(png.c_str()), SDL_FreeSurface);
    Require(surface != nullptr, png);
    Bitmap bitmap(surface->w, surface->h);
    // RGBA32 means the byte order red, green, blue, alpha on every platform, which is the layout
    // of Pixel.
    Require(SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                              SDL_PIXELFORMAT_RGBA32, bitmap.m_Pixels.data(), surface->w * BytesPerPixel) == 0,
            png);
    return bitmap;
}

void Bitmap::Save(const Path& png) {
    StartImageLibrary();
    // The surface borrows m_Pixels without copying, so the bitmap must outlive it; freeing the
    // surface leaves the pixels alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(m_Pixels.data(), m_Width, m_Height, BytesPerPixel * 8,
                                                             m_Width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    Require(surface != nullptr && IMG_SavePNG(surface.get(), png.c_str()) == 0, png);
}

bool Bitmap::IsBlank() const {
    return std::all_of(m_Pixels.begin(), m_Pixels.end(), [](const Pixel& pixel) { return pixel.alpha == 0; });
}

void Bitmap::Bleed() {
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            // Filled pixels keep alpha 0 and so never serve as a source themselves. The colour
            // thus spreads by exactly one pixel, whatever the scan order, and a clear pixel with
            // no visible neighbour turns black.
            if (At(x, y).alpha != 0) continue;
            const Pixel neighbour = MostVisibleAround(x, y);
            m_Pixels[Index(x, y)] = {neighbour.red, neighbour.green, neighbour.blue, 0};
        }
    }
}

Bitmap::Pixel Bitmap::MostVisibleAround(int x, int y) const {
    Pixel best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_Height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_Width - 1); ++column) {
            // `best` starts with alpha 0, so only visible pixels can win; among equals the first
            // one found stays.
            if (At(column, row).alpha > best.alpha) best = At(column, row);
        }
    }
    return best;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int margin) {
    for (int y = -margin; y < source.m_Height + margin; ++y) {
        for (int x = -margin; x < source.m_Width + margin; ++x) {
            // Clamping repeats the edges: with a width of 4 and a margin of 2, the columns read
            // are 0, 0, 0, 1, 2, 3, 3, 3. Pixels are replaced, not blended. The source must not be
            // empty, and the target needs room for the margin on every side.
            m_Pixels[Index(left + x, top + y)] =
                source.At(std::clamp(x, 0, source.m_Width - 1), std::clamp(y, 0, source.m_Height - 1));
        }
    }
}

void Bitmap::DrawShrunk(const Bitmap& source, Area from, Area to) {
    // Each target pixel averages one block of the source. Shrinking 10 columns to 4 gives blocks 2
    // wide that start at 0, 2, 5 and 7. The minimum of 1 keeps a block from being empty, which
    // would make Over divide by zero.
    const int width = std::max(from.width / to.width, 1);
    const int height = std::max(from.height / to.height, 1);
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            Pixel& pixel = m_Pixels.at(Index(to.left + x, to.top + y));
            pixel = source.Over(
                pixel, {from.left + x * from.width / to.width, from.top + y * from.height / to.height, width, height});
        }
    }
}

/// The average of the area's pixels, each laid over the ground.
Bitmap::Pixel Bitmap::Over(Pixel ground, Area area) const {
    constexpr int Opaque = 255;
    const auto blend = [&](uint8_t Pixel::* channel) {
        // A pixel adds at most 255 * 255, so an int has room for blocks of up to 33025 pixels.
        int sum = 0;
        for (int y = area.top; y < area.top + area.height; ++y) {
            for (int x = area.left; x < area.left + area.width; ++x)
                sum += At(x, y).*channel * At(x, y).alpha + ground.*channel * (Opaque - At(x, y).alpha);
        }
        return static_cast<uint8_t>(sum / (Opaque * area.width * area.height));
    };
    return {blend(&Pixel::red), blend(&Pixel::green), blend(&Pixel::blue), ground.alpha};
}

} // namespace Bake
