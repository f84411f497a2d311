#include "platform/Sdl/AtlasPages.h"

#include "engine/Core/ScopeGuard.h"
#include "engine/Services/FolderAssets.h"
#include "engine/Services/IAssets.h"
#include "engine/Services/SpriteCatalog.h"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <lz4.h>
#include <lz4hc.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <system_error>
#include <tuple>
#include <utility>

namespace Platform {
namespace {

// Enough for the store's pages and a stage's together, so that the store comes back from a stage without loading
// them again, and little enough to keep the game within its memory in a window that draws in software.
// Each takes a core, and memory for a whole page and for the packed block that it is read from.
constexpr int LoadingThreads = 3;
/// A level that goes this many frames of its page undrawn and unasked, while the page is drawn at another, goes however
/// much room is left: a screen asked for it finer than it drew it, or drew it at that size for a while only. Frames
/// that do not draw the page at all, such as a stage's while the store waits beneath, do not count.
constexpr long FramesBesideADrawnLevel = 300;
/// A level that a screen waited for but has never drawn goes this many frames after another level of its page was drawn
/// instead: a screen that shows a sprite for the first time asks for it at its own size, and may draw it smaller.
constexpr long FramesOfALevelNeverDrawn = 30;

/// Frames in a row that draw a page at a level finer than any it is held at, standing in, before that level is read: a
/// customer who pops into view grows past its size for a while, as all of them do as the store comes back from a stage,
/// and the whole pages read for that moment came after it and were never drawn. Half a second at the full rate.
constexpr int FramesWantingAFinerLevel = 30;
/// The same for a sprite that stood still where it was drawn the frame before, as a banner drawn in nine slices finer
/// than the rest of its page: it is drawn that fine for as long as it shows, and a screen at rest draws five frames a
/// second, so that thirty would take six seconds. A customer who grows as it pops into view never stands still.
constexpr int FramesStillWantingAFinerLevel = 2;
/// The same for a level coarser than one held, which draws it nearly as well: a screen that slides or zooms in or out
/// draws its sprites smaller for as long as it moves. A screen at rest is not drawn again for it.
constexpr int FramesWantingACoarserLevel = 60;

/// The bytes of a bitmap's pixels, whether it holds them still or not.
std::size_t BytesOf(const Bitmap& bitmap) {
    return std::size_t(bitmap.width) * std::size_t(bitmap.height) * sizeof(std::uint32_t);
}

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

constexpr std::string_view PageFileMark = "OrlepPg4";

/// The pixels follow the header as one LZ4 block: a tenth of their size, and unpacked at several gigabytes a second,
/// so that a page loads about as fast as its pixels were read whole from the system's cache, and far faster from the
/// disk. Of the high-compression levels, the default one packs 1% tighter and takes the build half as long again.
constexpr int PackingLevel = 6;
/// LZ4 makes at most this many bytes of each one that it reads.
constexpr std::uintmax_t MostBytesOfOne = 255;

struct PageFileHeader {
    char mark[8];
    /// The PNG's size and modification time, in whole seconds, as an install keeps it: one `stat` tells whether it is
    /// the one that the page was made from.
    std::uint64_t pngSize;
    std::int64_t pngTime;
    /// Of the PNG's bytes, for the build, which remakes a page whose PNG has changed within the same second.
    std::uint64_t pngHash;
    /// Of the pixels, so that a file damaged since it was made is never drawn.
    std::uint64_t checksum;
    std::int32_t width;
    std::int32_t height;
};

struct PngStamp {
    std::uint64_t size = 0;
    std::int64_t time = 0;
};

std::optional<PngStamp> StampOf(const std::filesystem::path& png) {
    struct stat status{};
    if (png.empty() || ::stat(png.c_str(), &status) != 0) return std::nullopt;
    return PngStamp{std::uint64_t(status.st_size), std::int64_t{status.st_mtim.tv_sec}};
}

std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

/// Four lanes, so that the multiplications overlap: well under a millisecond for a page. Each step is reversible, so
/// any one changed word changes the sum.
std::uint64_t ChecksumOf(std::span<const std::uint32_t> pixels) {
    constexpr std::uint64_t Odd = 0x9E3779B97F4A7C15;
    constexpr std::size_t Lanes = 4;
    std::array<std::uint64_t, Lanes> lanes{1, 2, 3, 4};
    std::size_t at = 0;
    const auto word = [&pixels](std::size_t index) {
        return std::uint64_t{pixels[index]} | std::uint64_t{pixels[index + 1]} << 32;
    };
    for (; at + 2 * Lanes <= pixels.size(); at += 2 * Lanes)
        for (std::size_t lane = 0; lane < Lanes; ++lane) lanes[lane] = (lanes[lane] ^ word(at + 2 * lane)) * Odd;
    for (; at < pixels.size(); ++at) lanes[0] = (lanes[0] ^ pixels[at]) * Odd;
    std::uint64_t sum = pixels.size();
    for (const std::uint64_t lane : lanes) sum = (sum ^ lane) * Odd;
    return sum;
}

bool MatchesPng(const PageFileHeader& header, const std::filesystem::path& png) {
    const std::optional<PngStamp> stamp = StampOf(png);
    return std::string_view(header.mark, sizeof header.mark) == PageFileMark && stamp &&
           header.pngSize == stamp->size && header.pngTime == stamp->time && header.width > 0 && header.height > 0;
}

std::optional<PageFileHeader> ReadHeader(std::ifstream& file) {
    PageFileHeader header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    return header;
}

Bitmap Read(const Engine::IAssets& assets, const std::string& path, int level) {
    // A ready file at the level itself, or else at a finer one, which takes far less than the PNG to shrink.
    const std::filesystem::path png = assets.FileOf(path);
    if (!png.empty())
        for (int ready = level; ready >= 0; --ready)
            if (std::optional<Bitmap> bitmap =
                    PageFiles::Read(PageFiles::Folder() / PageFiles::NameOf(path, ready), png)) {
                // A page at its own level is handed on as it was read: a copy would hold it twice for a while.
                if (ready == level) return std::move(*bitmap);
                return Shrink(*bitmap, level - ready);
            }
    return Shrink(*Decode(assets.Read(path), path), level);
}

/// Where the page is opaque is noted while it is read, since its pixels are let go once on the card.
Bitmap Load(const Engine::IAssets& assets, const std::string& path, int level) {
    Bitmap page = Read(assets, path, level);
    page.NoteOpaqueBlocks();
    return page;
}

} // namespace

int LevelAt(float scale) {
    // A level is taken a little before it is reached: slightly soft looks better than ragged.
    constexpr float LevelBias = 0.15f;
    return static_cast<int>(std::clamp(std::floor(LevelBias - std::log2(scale)), 0.0f, float{CoarsestLevel}));
}

int FinestLevelOf(const Engine::SpriteInfo& sprite, float targetScale) {
    return LevelAt(targetScale * sprite.size.x / sprite.rect.width);
}

std::filesystem::path PageFiles::Folder() {
    return std::filesystem::path(Engine::BakedFolder()).parent_path() / "pages";
}

std::string PageFiles::NameOf(std::string_view page, int level) {
    const std::string_view name = page.substr(page.rfind('/') + 1);
    return std::string(name.substr(0, name.rfind('.'))) + "@" + std::to_string(level) + ".pixels";
}

bool PageFiles::IsMadeFrom(const std::filesystem::path& pageFile, const std::filesystem::path& png,
                           const std::string& bytes) {
    std::ifstream file(pageFile, std::ios::binary);
    const std::optional<PageFileHeader> header = ReadHeader(file);
    return header && MatchesPng(*header, png) && header->pngHash == HashOf(bytes);
}

std::optional<Bitmap> PageFiles::Read(const std::filesystem::path& pageFile, const std::filesystem::path& png) {
    std::ifstream file(pageFile, std::ios::binary);
    const std::optional<PageFileHeader> header = file ? ReadHeader(file) : std::nullopt;
    if (!header || !MatchesPng(*header, png)) return std::nullopt;
    // The size is checked against the file's before any memory is taken for it: a damaged width or height could
    // otherwise ask for more than there is.
    const std::uintmax_t pixelBytes = std::uintmax_t(header->width) * std::uintmax_t(header->height) * 4;
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(pageFile, error);
    if (error || fileSize <= sizeof(PageFileHeader)) return std::nullopt;
    const std::uintmax_t packedBytes = fileSize - sizeof(PageFileHeader);
    if (packedBytes > INT_MAX || pixelBytes > INT_MAX || pixelBytes > packedBytes * MostBytesOfOne) return std::nullopt;
    std::string packed(packedBytes, '\0');
    // One read, of the whole block; a byte more would mean a file of the wrong length.
    if (!file.read(packed.data(), static_cast<std::streamsize>(packedBytes)) || file.peek() != EOF) return std::nullopt;
    Bitmap bitmap(header->width, header->height);
    // A block that is cut short, garbled, or makes more or fewer pixels than the header says is refused whole.
    if (LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(bitmap.pixels.data()), static_cast<int>(packedBytes),
                            static_cast<int>(pixelBytes)) != static_cast<int>(pixelBytes))
        return std::nullopt;
    if (ChecksumOf(bitmap.pixels) != header->checksum) return std::nullopt;
    return bitmap;
}

std::string PageFiles::Make(const std::string& bytes, const std::filesystem::path& png, const std::string& path,
                            int level) {
    const Bitmap ready = Shrink(*Decode(bytes, path), level);
    const std::optional<PngStamp> stamp = StampOf(png);
    if (!stamp) throw Engine::AssetError("The picture " + png.string() + " cannot be found");
    const std::size_t pixelBytes = ready.pixels.size() * sizeof(std::uint32_t);
    if (pixelBytes > LZ4_MAX_INPUT_SIZE) throw Engine::AssetError("The picture " + path + " is too large for a page");
    PageFileHeader header{};
    std::memcpy(header.mark, PageFileMark.data(), sizeof header.mark);
    header.pngSize = stamp->size;
    header.pngTime = stamp->time;
    header.pngHash = HashOf(bytes);
    header.checksum = ChecksumOf(ready.pixels);
    header.width = ready.width;
    header.height = ready.height;
    const int bound = LZ4_compressBound(static_cast<int>(pixelBytes));
    std::string file(sizeof header + std::size_t(bound), '\0');
    std::memcpy(file.data(), &header, sizeof header);
    const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(ready.pixels.data()), file.data() + sizeof header,
                                       static_cast<int>(pixelBytes), bound, PackingLevel);
    if (packed <= 0) throw Engine::AssetError("The picture " + path + " cannot be packed into a page");
    file.resize(sizeof header + std::size_t(packed));
    return file;
}

AtlasPages::AtlasPages(const Engine::IAssets& assets, std::size_t bytesKept,
                       std::chrono::milliseconds longestWaitForRoom)
    : m_Assets(assets), m_BytesKept(bytesKept), m_LongestWaitForRoom(longestWaitForRoom) {
    // Here rather than on the first loading thread, since it is not safe on two at once.
    IMG_Init(IMG_INIT_PNG);
    for (int thread = 0; thread < LoadingThreads; ++thread)
        m_Loaders.emplace_back([this](const std::stop_token& stop) { LoadWhileAsked(stop); });
}

AtlasPages::~AtlasPages() {
    for (std::jthread& loader : m_Loaders) loader.request_stop();
    m_Loaders.clear();
}

void AtlasPages::LoadWhileAsked(const std::stop_token& stop) {
    // SDL keeps its errors per thread, and frees them itself only on threads that it started.
    const Engine::ScopeGuard cleanUp([] { SDL_TLSCleanup(); });
    while (std::optional<Job> job = NextJob(stop)) Run(*job);
}

std::optional<AtlasPages::Job> AtlasPages::NextJob(const std::stop_token& stop) {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(m_JobsGuard);
    for (;;) {
        // The first in the order asked for that waits for no room, or else the one that waits the least.
        auto next = m_Jobs.end();
        const auto now = Clock::now();
        for (auto job = m_Jobs.begin(); job != m_Jobs.end(); ++job) {
            if (next == m_Jobs.end() || job->notBefore < next->notBefore) next = job;
            if (job->notBefore <= now) break;
        }
        if (next != m_Jobs.end() && next->notBefore <= now) {
            Job job = std::move(*next);
            m_Jobs.erase(next);
            return job;
        }
        if (!m_Unwanted.empty()) {
            auto unwanted = std::exchange(m_Unwanted, {});
            lock.unlock();
            unwanted.clear();
            lock.lock();
            continue;
        }
        if (next == m_Jobs.end()) {
            m_JobArrived.wait(lock, stop, [this] { return !m_Jobs.empty() || !m_Unwanted.empty(); });
        } else {
            // Until then, or until a job comes that waits for nothing, or the waiting ones are let through.
            const Clock::time_point soonest = next->notBefore;
            m_JobArrived.wait_until(lock, stop, soonest, [this, soonest] {
                return !m_Unwanted.empty() ||
                       std::ranges::any_of(m_Jobs, [soonest](const Job& job) { return job.notBefore < soonest; });
            });
        }
        if (stop.stop_requested()) return std::nullopt;
    }
}

void AtlasPages::Run(Job& job) const {
    try {
        job.bitmap.set_value(Load(m_Assets, job.path, job.level));
    } catch (...) {
        job.bitmap.set_exception(std::current_exception());
    }
}

bool AtlasPages::TakeWaiting(const std::string& path, int level) {
    const std::scoped_lock lock(m_JobsGuard);
    return std::erase_if(m_Jobs, [&](const Job& job) { return job.level == level && job.path == path; }) > 0;
}

void AtlasPages::BeginFrame() {
    // What has arrived counts towards the pages held, whether it is drawn or not.
    for (auto& [path, page] : m_Pages) ReceiveArrived(page);
    LetOldPagesGo();
    // Then the levels that waited for that room go as far as it lets them: those that the last frame drew, and those
    // that a screen waits for, are never let go for them.
    if (m_WaitForRoom) LetWaitingBeRead(true);
    ++m_Frame;
}

void AtlasPages::FrameDrawsNothing() {
    for (auto& [path, page] : m_Pages) ReceiveArrived(page);
    if (m_WaitForRoom) LetWaitingBeRead(false);
}

void AtlasPages::LetWaitingBeRead(bool frameDraws) {
    using Clock = std::chrono::steady_clock;
    const auto waits = [](const Job& job) { return job.notBefore != Clock::time_point{}; };
    bool wereLet = false;
    m_WaitForRoom = false;
    {
        const std::scoped_lock lock(m_JobsGuard);
        // What the levels held and on their way take, and those on their way alone, but for those that wait.
        std::size_t taken = bytesTaken(), onTheirWay = bytesOnTheirWay();
        std::vector<std::pair<std::size_t, Job*>> waiting;
        for (Job& job : m_Jobs) {
            if (!waits(job)) continue;
            const std::size_t bytes = BytesComing(job.path, job.level);
            taken -= bytes;
            onTheirWay -= bytes;
            waiting.emplace_back(bytes, &job);
        }
        // The largest first: its pixels and the card's copy of them stand together for a moment, and the fewer of the
        // others the card holds yet, the lower the process's highest moment.
        std::ranges::stable_sort(waiting, std::greater{}, [](const auto& each) { return each.first; });
        // Those that still wait do so until the next frame, or for a while where none comes.
        const Clock::time_point deadline = Clock::now() + m_LongestWaitForRoom;
        for (auto& [bytes, waitingJob] : waiting) {
            Job& job = *waitingJob;
            // One that does not fit goes once nothing else is on its way, to here or to the card, but not before the
            // frame after the one that asked has drawn: the pages of the screen before are drawn in that one.
            if ((taken + bytes <= m_BytesKept && onTheirWay + bytes <= BytesOnTheirWay) ||
                (onTheirWay == 0 && job.frame < m_Frame)) {
                job.notBefore = {};
                taken += bytes;
                onTheirWay += bytes;
                wereLet = true;
            } else {
                // Where nothing is on its way, it waits only for a frame that draws, which alone makes room: a frame
                // that draws nothing puts it off no further, or a screen waiting hidden behind one that stands still
                // would wait for it for ever.
                if (frameDraws || onTheirWay != 0) job.notBefore = deadline;
                m_WaitForRoom = true;
            }
        }
    }
    if (wereLet) m_JobArrived.notify_all();
}

void AtlasPages::LetOldPagesGo() {
    for (auto& [path, page] : m_Pages) LetUndrawnLevelsGo(page);
    // A screen that asked for pages read before, more than the room left, is coming back in the place of another: once
    // the frame after the one that asked has drawn, what that frame neither drew nor asked for is the other screen's,
    // and goes whole, rather than only as far as the allowance: the stage's pages went as the store's came, and those
    // that fitted beside them stayed on the card through the return and the rest at the store. The pages that both
    // screens draw stay.
    if (m_ScreenAskedAt && m_Frame > *m_ScreenAskedAt) {
        m_ScreenAskedAt.reset();
        LetUnusedLevelsGo();
    }
    // Levels on their way count already, so that they take the place of those drawn longest ago rather than lie on the
    // card beside them for a while: a screen that shows a sprite at its own size, as a dialog of the store's return
    // does, asks for whole pages at once.
    while (bytesTaken() > m_BytesKept) {
        const std::string* oldestPath = nullptr;
        Page* oldestPage = nullptr;
        int oldestLevel = 0;
        long oldestUse = m_Frame;
        for (auto& [path, page] : m_Pages)
            for (const auto& [level, picture] : page.levels)
                if (const long use = page.lastUse[level]; use < oldestUse)
                    std::tie(oldestPath, oldestPage, oldestLevel, oldestUse) = std::tuple(&path, &page, level, use);
        if (!oldestPage) break;
        if (oldestPage->levels.size() == 1) RememberGoing(*oldestPath, *oldestPage, oldestLevel);
        LetGo(*oldestPage, oldestLevel);
    }
    std::erase_if(m_Pages, [](const auto& page) { return page.second.levels.empty() && page.second.coming.empty(); });
}

void AtlasPages::LetUnusedLevelsGo() {
    for (auto& [path, page] : m_Pages) {
        std::vector<int> unused;
        for (const auto& [level, picture] : page.levels)
            if (page.lastUse[level] < m_Frame) unused.push_back(level);
        for (const int level : unused) {
            if (page.levels.size() == 1) RememberGoing(path, page, level, true);
            LetGo(page, level);
        }
    }
}

void AtlasPages::LetUndrawnLevelsGo(Page& page) {
    if (page.levels.size() < 2) return;
    long newestDrawn = -1;
    for (const auto& [level, frame] : page.lastDrawn) newestDrawn = std::max(newestDrawn, frame);
    std::vector<int> undrawn;
    for (const auto& [level, picture] : page.levels) {
        const long unused = page.framesDrawn - page.framesDrawnAtUse[level];
        const bool wasDrawn = page.lastDrawn.contains(level);
        if (unused > FramesBesideADrawnLevel ||
            (!wasDrawn && newestDrawn - page.lastUse[level] > FramesOfALevelNeverDrawn))
            undrawn.push_back(level);
    }
    for (const int level : undrawn) LetGo(page, level);
}

void AtlasPages::RememberGoing(const std::string& path, const Page& page, int level, bool wentWhole) {
    Gone& gone = m_Gone[path];
    gone.wentWhole = wentWhole;
    const Bitmap& bitmap = page.levels.at(level).bitmap;
    // Each level has a quarter of the pixels of the one before it.
    gone.finestBytes = BytesOf(bitmap) << 2 * level;
    if (page.lastDrawn.contains(level)) gone.drawnLevel = level;
}

void AtlasPages::LetGo(Page& page, int level) {
    if (auto& pixels = page.levels.at(level).bitmap.pixels; !pixels.empty()) {
        {
            const std::scoped_lock lock(m_JobsGuard);
            m_Unwanted.push_back(std::move(pixels));
        }
        m_JobArrived.notify_one();
    }
    page.levels.erase(level);
    page.lastUse.erase(level);
    page.lastDrawn.erase(level);
    page.framesDrawnAtUse.erase(level);
}

void AtlasPages::MarkUse(Page& page, int level) {
    page.lastUse[level] = m_Frame;
    page.framesDrawnAtUse[level] = page.framesDrawn;
}

void AtlasPages::MarkDrawn(Page& page, int level) {
    if (std::exchange(page.lastFrameDrawn, m_Frame) != m_Frame) ++page.framesDrawn;
    page.lastDrawn[level] = m_Frame;
    MarkUse(page, level);
}

void AtlasPages::Prepare(const std::string& path, int level) {
    Page& page = m_Pages[path];
    // Asking counts as a use, as drawing does: a screen that waits for its pages keeps them, even those held since it
    // was last drawn, which would otherwise be the first to go.
    MarkUse(page, level);
    if (page.levels.contains(level) || page.coming.contains(level)) return;
    Job job{.path = path, .level = level, .frame = m_Frame};
    page.coming.emplace(level, job.bitmap.get_future());
    ++m_LoadCount;
    if (m_GoesToCard && bytesTaken() > m_BytesKept && BytesOfLevel(path, page, level) > 0) {
        job.notBefore = std::chrono::steady_clock::now() + m_LongestWaitForRoom;
        m_WaitForRoom = true;
        // Not a page that went whole as a screen came back, as a stage's does at the store's return: the stage that
        // opens in the store's place asks for those, and the store's pages that fit beside its own stay through it.
        const auto gone = m_Gone.find(path);
        const bool wentWhole = page.levels.empty() && gone != m_Gone.end() && gone->second.wentWhole;
        if (!m_ScreenAskedAt && !wentWhole) m_ScreenAskedAt = m_Frame;
    }
    {
        const std::scoped_lock lock(m_JobsGuard);
        m_Jobs.push_back(std::move(job));
    }
    m_JobArrived.notify_one();
}

void AtlasPages::PrepareAnyLevel(const std::string& path) {
    const auto found = m_Pages.find(path);
    if (found == m_Pages.end() || (found->second.levels.empty() && found->second.coming.empty()))
        return Prepare(path, CoarsestLevel);
    // Asking counts as a use of the coarsest level, held or on its way: a screen that waits for several pages at any
    // size would otherwise see each go as it came, as drawn longest ago, and read again while it waited for the rest.
    if (Page& page = found->second; page.levels.contains(CoarsestLevel) || page.coming.contains(CoarsestLevel))
        MarkUse(page, CoarsestLevel);
}

bool AtlasPages::Want(const std::string& path, int level, bool isStill) {
    const auto found = m_Pages.find(path);
    if (!IsAsked(path) || found->second.levels.contains(level) || found->second.coming.contains(level))
        return Prepare(path, level), true;
    Page& page = found->second;
    // Only once a level has come can frames that want another be counted, drawn from it meanwhile.
    if (page.levels.empty()) return true;
    auto& [lastFrame, frames, lastStillFrame, stillFrames] = page.wanted[level];
    if (lastFrame != m_Frame) frames = lastFrame + 1 == m_Frame ? frames + 1 : 1;
    lastFrame = m_Frame;
    if (isStill && lastStillFrame != m_Frame) stillFrames = lastStillFrame + 1 == m_Frame ? stillFrames + 1 : 1;
    if (isStill) lastStillFrame = m_Frame;
    const bool isFiner = level < page.levels.begin()->first;
    const bool standsStill = stillFrames >= FramesStillWantingAFinerLevel;
    if (isFiner ? frames < FramesWantingAFinerLevel && !standsStill : frames < FramesWantingACoarserLevel) return true;
    // A finer level is read only where there is room for it. For a sprite that grows for a while, as a customer who
    // pops into view, beside the pages held: by the time it came the sprite had shrunk again, and it went undrawn, as
    // did the pages that had made room for it. For one that stands still, as the levels that the frames no longer draw
    // go, but not in the place of those that they do: a customer standing at the front of the store wants the whole of
    // their page, 8 MiB, which beside the store's own pages took the process 16 MiB higher for as long as it went to
    // the card, and past the pages' allowance. Until there is room, the level held draws it, a little soft.
    int read = level;
    if (isFiner) {
        // The levels that this frame draws are marked only once it has asked for all it lacks: those that the frame
        // before did not draw are those that go.
        const std::size_t room = m_BytesKept + (standsStill ? bytesUnusedSince(m_Frame - 1) : 0);
        const auto fits = [&](int finer) { return bytesTaken() + BytesComing(path, finer) <= room; };
        // One that stands still where its own level does not fit is drawn from the finest that does, rather than from
        // the coarsest, as one that popped into view from nothing has it, for as long as it shows.
        const int held = page.levels.begin()->first;
        if (standsStill)
            while (read < held && !fits(read) && !page.coming.contains(read + 1)) ++read;
        if (read == held || page.coming.contains(read) || !fits(read))
            return std::ranges::any_of(page.coming, [&](const auto& coming) { return coming.first < held; });
    }
    page.wanted.erase(level);
    Prepare(path, read);
    return true;
}

bool AtlasPages::IsAsked(const std::string& path) const {
    const auto found = m_Pages.find(path);
    return found != m_Pages.end() && (!found->second.levels.empty() || !found->second.coming.empty());
}

std::future<Bitmap> AtlasPages::ReadElsewhere(const std::string& path, int level) const {
    return std::async(std::launch::async, [&assets = m_Assets, path, level] {
        // SDL keeps its errors per thread, and frees them itself only on threads that it started.
        const Engine::ScopeGuard cleanUp([] { SDL_TLSCleanup(); });
        return Load(assets, path, level);
    });
}

void AtlasPages::ReceiveArrived(Page& page) {
    for (auto coming = page.coming.begin(); coming != page.coming.end();) {
        const auto level = coming++->first;
        if (page.coming.at(level).wait_for(std::chrono::seconds{0}) == std::future_status::ready) Receive(page, level);
    }
}

Picture& AtlasPages::Receive(Page& page, int level) {
    const auto coming = page.coming.find(level);
    std::future<Bitmap> bitmap = std::move(coming->second);
    page.coming.erase(coming);
    return page.levels[level] = {.bitmap = bitmap.get(), .keepsPixels = false};
}

Picture* AtlasPages::Held(const std::string& path, int level) {
    const auto found = m_Pages.find(path);
    if (found == m_Pages.end()) return nullptr;
    const auto picture = found->second.levels.find(level);
    if (picture == found->second.levels.end()) return nullptr;
    MarkDrawn(found->second, level);
    return &picture->second;
}

std::pair<Picture*, int> AtlasPages::Nearest(const std::string& path, int level) {
    const auto found = m_Pages.find(path);
    if (found == m_Pages.end() || found->second.levels.empty()) return {nullptr, 0};
    auto& levels = found->second.levels;
    const auto coarser = levels.lower_bound(level);
    const auto nearest = coarser == levels.begin() ? coarser : std::prev(coarser);
    MarkUse(found->second, nearest->first);
    return {&nearest->second, nearest->first};
}

std::pair<Picture*, int> AtlasPages::NearestOnCard(const std::string& path, int level) {
    const auto found = m_Pages.find(path);
    if (found == m_Pages.end()) return {nullptr, 0};
    std::pair<Picture*, int> nearest{nullptr, 0};
    for (auto& [held, picture] : found->second.levels) {
        if (!picture.isOnCard()) continue;
        if (!nearest.first || held <= level) nearest = {&picture, held};
        if (held >= level) break;
    }
    if (nearest.first) MarkUse(found->second, nearest.second);
    return nearest;
}

const Picture* AtlasPages::LackedOnCard(const std::string& path, int level) const {
    const auto found = m_Pages.find(path);
    if (found == m_Pages.end() || found->second.levels.empty()) return nullptr;
    const auto& levels = found->second.levels;
    if (std::ranges::any_of(levels, [](const auto& held) { return held.second.isOnCard(); })) return nullptr;
    const auto coarser = levels.lower_bound(level);
    if (coarser != levels.end() && coarser->first == level) return &coarser->second;
    return &(coarser == levels.begin() ? coarser : std::prev(coarser))->second;
}

Picture& AtlasPages::Await(const std::string& path, int level) {
    if (Picture* held = Held(path, level)) return *held;
    Prepare(path, level);
    Page& page = m_Pages.at(path);
    MarkDrawn(page, level);
    // One that still waits for a thread is too late to wait its turn, and has one of its own.
    if (TakeWaiting(path, level)) page.coming.at(level) = ReadElsewhere(path, level);
    return Receive(page, level);
}

bool AtlasPages::IsReady(const std::string& path, int level) {
    const auto found = m_Pages.find(path);
    if (found == m_Pages.end()) return false;
    ReceiveArrived(found->second);
    const auto& levels = found->second.levels;
    return !levels.empty() && levels.begin()->first <= level;
}

std::optional<int> AtlasPages::FinestDrawnLevel(const std::string& path) const {
    if (const auto found = m_Pages.find(path); found != m_Pages.end())
        for (const auto& [level, picture] : found->second.levels)
            if (found->second.lastDrawn.contains(level)) return level;
    const auto gone = m_Gone.find(path);
    return gone == m_Gone.end() ? std::nullopt : gone->second.drawnLevel;
}

bool AtlasPages::isLoading() const {
    return std::ranges::any_of(m_Pages, [](const auto& page) { return !page.second.coming.empty(); });
}

Picture* AtlasPages::NextOffCard() {
    Picture* next = nullptr;
    long nextUse = 0;
    for (auto& [path, page] : m_Pages) {
        for (auto& [level, picture] : page.levels) {
            if (picture.isOnCard() || picture.bitmap.pixels.empty()) continue;
            const auto use = page.lastUse.find(level);
            const long lastUse = use == page.lastUse.end() ? 0 : use->second;
            if (!next || lastUse > nextUse) next = &picture, nextUse = lastUse;
        }
    }
    return next;
}

void AtlasPages::LoseCard() {
    for (auto& [path, page] : m_Pages) {
        std::vector<int> gone;
        for (auto& [level, picture] : page.levels)
            if (!picture.LoseTexture()) gone.push_back(level);
        for (const int level : gone) LetGo(page, level);
    }
}

std::size_t AtlasPages::BytesOfLevel(const std::string& path, const Page& page, int level) const {
    // Each level has a quarter of the pixels of the one before it.
    if (!page.levels.empty()) {
        const auto& [heldLevel, held] = *page.levels.begin();
        const std::size_t heldBytes = BytesOf(held.bitmap);
        return level < heldLevel ? heldBytes << 2 * (heldLevel - level) : heldBytes >> 2 * (level - heldLevel);
    }
    const auto gone = m_Gone.find(path);
    return gone == m_Gone.end() ? 0 : gone->second.finestBytes >> 2 * level;
}

std::size_t AtlasPages::pixelsComing() const {
    std::size_t bytes = 0;
    for (const auto& [path, page] : m_Pages)
        for (const auto& [level, bitmap] : page.coming) bytes += BytesOfLevel(path, page, level);
    return bytes;
}

std::size_t AtlasPages::BytesTaken(const Picture& picture) const {
    const std::size_t pixels = BytesOf(picture.bitmap);
    return m_GoesToCard && !picture.bitmap.pixels.empty() ? 2 * pixels : pixels;
}

std::size_t AtlasPages::BytesComing(const std::string& path, int level) const {
    return (m_GoesToCard ? 2 : 1) * BytesOfLevel(path, m_Pages.at(path), level);
}

std::size_t AtlasPages::bytesTaken() const {
    std::size_t bytes = 0;
    for (const auto& [path, page] : m_Pages)
        for (const auto& [level, picture] : page.levels) bytes += BytesTaken(picture);
    return bytes + (m_GoesToCard ? 2 : 1) * pixelsComing();
}

std::size_t AtlasPages::bytesUnusedSince(long frame) const {
    std::size_t bytes = 0;
    for (const auto& [path, page] : m_Pages)
        for (const auto& [level, picture] : page.levels)
            if (const auto use = page.lastUse.find(level); use == page.lastUse.end() || use->second < frame)
                bytes += BytesTaken(picture);
    return bytes;
}

std::size_t AtlasPages::bytesOnTheirWay() const {
    std::size_t bytes = 0;
    for (const auto& [path, page] : m_Pages)
        for (const auto& [level, picture] : page.levels)
            if (!picture.bitmap.pixels.empty()) bytes += BytesTaken(picture);
    return m_GoesToCard ? bytes + 2 * pixelsComing() : pixelsComing();
}

std::size_t AtlasPages::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [path, page] : m_Pages)
        for (const auto& [level, picture] : page.levels) bytes += BytesOf(picture.bitmap);
    return bytes;
}

} // namespace Platform
