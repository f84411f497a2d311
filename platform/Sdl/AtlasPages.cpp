#include "platform/Sdl/AtlasPages.h"

#include "engine/Services/IAssets.h"

#include <SDL_image.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr std::size_t BytesKept = 40 << 20;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap Halve(const Bitmap& whole) {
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

    const bool hasFiner = finer != page.levels.end();
    Bitmap bitmap = hasFiner ? Halve(finer->second.bitmap) : Decode(path);
    for (int reached = hasFiner ? finer->first + 1 : 0; reached < level; ++reached) bitmap = Halve(bitmap);
    return page.levels[level] = {std::move(bitmap)};
}

Bitmap AtlasPages::Decode(const std::string& path) const {
    const std::string file = m_Assets.Read(path);
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), &SDL_FreeSurface);
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) throw Engine::AssetError("The picture " + path + " cannot be read: " + SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

std::size_t AtlasPages::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [path, page] : m_Pages)
        for (const auto& [level, picture] : page.levels) bytes += picture.bitmap.pixels.size() * sizeof(std::uint32_t);
    return bytes;
}

} // namespace Platform
