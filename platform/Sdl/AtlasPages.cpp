#include "platform/Sdl/AtlasPages.h"

#include "engine/Services/IAssets.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace Platform {
namespace {

constexpr std::size_t BytesKept = 40 << 20;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Rows of pixels in either a bitmap or a surface.
struct PixelView {
    PixelView(const Bitmap& bitmap) : pixels(bitmap.pixels.data()), width(bitmap.width), height(bitmap.height) {}
    PixelView(const SDL_Surface& surface)
        : pixels(static_cast<const std::uint32_t*>(surface.pixels)), width(surface.w), height(surface.h) {}

    const std::uint32_t* row(int y) const { return pixels + std::ptrdiff_t{y} * width; }

    const std::uint32_t* pixels;
    int width;
    int height;
};

/// From a file's bytes R, G, B, A to the pixels of a bitmap. In place, since fresh memory costs more than decoding.
void Premultiply(SDL_Surface& surface) {
    auto* pixels = static_cast<std::uint32_t*>(surface.pixels);
    for (std::uint32_t& pixel : std::span(pixels, std::size_t(surface.w) * std::size_t(surface.h))) {
        const auto [red, green, blue, alpha] = std::bit_cast<std::array<std::uint8_t, 4>>(pixel);
        const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
        pixel = std::uint32_t{alpha} << 24 | scaled(red) << 16 | scaled(green) << 8 | scaled(blue);
    }
}

Bitmap Copy(PixelView view) {
    Bitmap copy(view.width, view.height);
    std::copy_n(view.pixels, copy.pixels.size(), copy.pixels.begin());
    return copy;
}

Bitmap Halve(PixelView whole) {
    constexpr std::uint32_t EveryOther = 0x00FF00FF, Rounding = 0x00020002;
    Bitmap half((whole.width + 1) / 2, (whole.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t* upper = whole.row(2 * y);
        const std::uint32_t* lower = whole.row(std::min(2 * y + 1, whole.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, whole.width - 1);
            std::uint32_t redBlue = Rounding, alphaGreen = Rounding;
            for (const std::uint32_t pixel : {upper[left], upper[right], lower[left], lower[right]}) {
                redBlue += pixel & EveryOther;
                alphaGreen += pixel >> 8 & EveryOther;
            }
            half.row(y)[x] = (redBlue >> 2 & EveryOther) | (alphaGreen >> 2 & EveryOther) << 8;
        }
    }
    return half;
}

Bitmap Shrink(PixelView whole, int halvings) {
    if (halvings == 0) return Copy(whole);
    return halvings == 1 ? Halve(whole) : Shrink(Halve(whole), halvings - 1);
}

Surface Decode(const Engine::IAssets& assets, const std::string& path) {
    const std::string file = assets.Read(path);
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), &SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw Engine::AssetError("The picture " + path + " cannot be read: " + SDL_GetError());
    Premultiply(*surface);
    return surface;
}

} // namespace

void AtlasPages::BeginFrame() {
    while (bytesHeld() > BytesKept) {
        const auto oldest = std::ranges::min_element(m_Pages, {}, [](const auto& page) { return page.second.lastUse; });
        if (oldest->second.lastUse == m_Frame) break;
        m_Pages.erase(oldest);
    }
    ++m_Frame;
}

Picture& AtlasPages::Find(const std::string& path, int level) {
    Page& page = m_Pages[path];
    page.lastUse = m_Frame;
    const auto coarser = page.levels.upper_bound(level);
    const auto finer = coarser == page.levels.begin() ? page.levels.end() : std::prev(coarser);
    if (finer != page.levels.end() && finer->first == level) return finer->second;

    if (finer != page.levels.end()) return page.levels[level] = {Shrink(finer->second.bitmap, level - finer->first)};
    return page.levels[level] = {Shrink(*Decode(m_Assets, path), level)};
}

std::size_t AtlasPages::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [path, page] : m_Pages)
        for (const auto& [level, picture] : page.levels) bytes += picture.bitmap.pixels.size() * sizeof(std::uint32_t);
    return bytes;
}

} // namespace Platform
