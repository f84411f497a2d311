#include "platform/Sdl/AtlasPages.h"

#include "engine/Core/ScopeGuard.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/IAssets.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <utility>

namespace Platform {
namespace {

constexpr std::size_t BytesKept = 40 << 20;
// Each takes a core, and memory for a whole page as it is in the file.
constexpr int MostDecodedAtOnce = 3;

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

Surface Decode(const std::string& file, const std::string& path) {
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), &SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw Engine::AssetError("The picture " + path + " cannot be read: " + SDL_GetError());
    Premultiply(*surface);
    return surface;
}

constexpr std::string_view PageFileMark = "OrlepPg1";

struct PageFileHeader {
    char mark[8];
    std::uint64_t source; ///< The hash of the PNG file.
    std::int32_t width;
    std::int32_t height;
};

std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

/// Null if the file is damaged or was made from another PNG.
std::optional<Bitmap> ReadPageFile(std::string_view file, std::uint64_t source) {
    PageFileHeader header{};
    if (file.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    const bool fits = header.width > 0 && header.height > 0 &&
                      file.size() - sizeof header == std::size_t(header.width) * std::size_t(header.height) * 4;
    if (std::string_view(header.mark, sizeof header.mark) != PageFileMark || header.source != source || !fits)
        return std::nullopt;
    Bitmap bitmap(header.width, header.height);
    std::memcpy(bitmap.pixels.data(), file.data() + sizeof header, file.size() - sizeof header);
    return bitmap;
}

std::string ReadIfThere(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    return {std::istreambuf_iterator<char>(file), {}};
}

Bitmap Load(const Engine::IAssets& assets, const std::string& path, int level) {
    const std::string file = assets.Read(path);
    if (level >= PageFiles::Level) {
        const std::string ready = ReadIfThere(PageFiles::Folder() / PageFiles::NameOf(path));
        if (std::optional<Bitmap> bitmap = ReadPageFile(ready, HashOf(file)))
            return level == PageFiles::Level ? std::move(*bitmap) : Shrink(*bitmap, level - PageFiles::Level);
    }
    return Shrink(*Decode(file, path), level);
}

} // namespace

std::filesystem::path PageFiles::Folder() {
    return std::filesystem::path(Engine::BakedFolder()).parent_path() / "pages";
}

std::string PageFiles::NameOf(std::string_view page) {
    const std::string_view name = page.substr(page.rfind('/') + 1);
    return std::string(name.substr(0, name.rfind('.'))) + ".pixels";
}

bool PageFiles::IsMadeFrom(std::string_view pageFile, const std::string& png) {
    return ReadPageFile(pageFile, HashOf(png)).has_value();
}

std::string PageFiles::Make(const std::string& png, const std::string& path) {
    const Bitmap ready = Shrink(*Decode(png, path), Level);
    PageFileHeader header{};
    std::memcpy(header.mark, PageFileMark.data(), sizeof header.mark);
    header.source = HashOf(png);
    header.width = ready.width;
    header.height = ready.height;
    std::string file(sizeof header + ready.pixels.size() * sizeof(std::uint32_t), '\0');
    std::memcpy(file.data(), &header, sizeof header);
    std::memcpy(file.data() + sizeof header, ready.pixels.data(), file.size() - sizeof header);
    return file;
}

AtlasPages::AtlasPages(const Engine::IAssets& assets) : m_Assets(assets) {
    // Here rather than on the first decoding thread, since it is not safe on two at once.
    IMG_Init(IMG_INIT_PNG);
}

void AtlasPages::BeginFrame() {
    // What has been decoded counts towards the pages held, whether it was drawn or not.
    for (auto& [path, page] : m_Pages)
        if (page.coming.valid() && page.coming.wait_for(std::chrono::seconds{0}) == std::future_status::ready)
            Receive(page);
    StartDecoding();
    const auto isHeld = [](const auto& page) { return !page.second.levels.empty() && !page.second.coming.valid(); };
    while (bytesHeld() > BytesKept) {
        auto held = m_Pages | std::views::filter(isHeld);
        const auto oldest = std::ranges::min_element(held, {}, [](const auto& page) { return page.second.lastUse; });
        if (oldest == held.end() || oldest->second.lastUse == m_Frame) break;
        m_Pages.erase(oldest.base());
    }
    ++m_Frame;
}

void AtlasPages::Prepare(const std::string& path, int level) {
    const auto [found, isNew] = m_Pages.try_emplace(path);
    Page& page = found->second;
    // Only drawing counts as use, but a page on its way is not let go before it has had its chance.
    if (isNew) page.lastUse = m_Frame;
    const bool isHeld = !page.levels.empty() && page.levels.begin()->first <= level;
    if (isHeld || page.coming.valid() || page.isQueued) return;
    page.comingLevel = level;
    page.isQueued = true;
    m_Queue.push_back(path);
    StartDecoding();
}

void AtlasPages::StartDecoding() {
    while (m_Decoding < MostDecodedAtOnce && !m_Queue.empty()) {
        const std::string path = std::move(m_Queue.front());
        m_Queue.pop_front();
        const auto found = m_Pages.find(path);
        if (found == m_Pages.end() || !std::exchange(found->second.isQueued, false)) continue;
        found->second.coming =
            std::async(std::launch::async, [&assets = m_Assets, path, level = found->second.comingLevel] {
                // SDL keeps its errors per thread, and frees them itself only on threads that it started.
                const Engine::ScopeGuard cleanUp([] { SDL_TLSCleanup(); });
                return Load(assets, path, level);
            });
        ++m_Decoding;
    }
}

void AtlasPages::Receive(Page& page) {
    --m_Decoding;
    Bitmap bitmap = page.coming.get();
    page.levels[page.comingLevel] = {.bitmap = std::move(bitmap), .keepsPixels = false};
}

Picture& AtlasPages::Find(const std::string& path, int level) {
    Page& page = m_Pages[path];
    page.lastUse = m_Frame;
    page.isQueued = false;
    if (page.coming.valid()) Receive(page);
    const auto coarser = page.levels.upper_bound(level);
    const auto finer = coarser == page.levels.begin() ? page.levels.end() : std::prev(coarser);
    if (finer != page.levels.end() && finer->first == level) return finer->second;

    const bool canShrink = finer != page.levels.end() && !finer->second.bitmap.pixels.empty();
    Bitmap bitmap = canShrink ? Shrink(finer->second.bitmap, level - finer->first) : Load(m_Assets, path, level);
    return page.levels[level] = {.bitmap = std::move(bitmap), .keepsPixels = false};
}

Bitmap AtlasPages::Read(const std::string& path, int level) const {
    return Load(m_Assets, path, level);
}

std::size_t AtlasPages::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [path, page] : m_Pages)
        for (const auto& [level, picture] : page.levels)
            bytes += std::size_t(picture.bitmap.width) * std::size_t(picture.bitmap.height) * sizeof(std::uint32_t);
    return bytes;
}

} // namespace Platform
