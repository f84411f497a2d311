#pragma once

#include "platform/Sdl/Picture.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {
class IAssets;
struct SpriteInfo;
} // namespace Engine

namespace Platform {

/// The coarsest level that a page is drawn at: a sixteenth of its pixels.
inline constexpr int CoarsestLevel = 2;

/// How often a page is halved to draw it at `scale` target pixels to a page pixel.
int LevelAt(float scale);
/// The finest level that the sprite needs on a target of `targetScale` pixels to a reference pixel: the level at which
/// it shows at its own size.
int FinestLevelOf(const Engine::SpriteInfo& sprite, float targetScale);

/// Atlas pages made once more by the build, ready to draw at each level that a window of the usual size shows them
/// at, which is far quicker than decoding the PNG. They lie beside the baked assets rather than among them. Their
/// pixels are packed with LZ4, a tenth of their size, and unpacked where they are read: on the loading threads.
///
/// The build makes them again whenever the PNG's bytes change, so loading one reads no PNG. It only asks, in one
/// `stat`, whether the PNG has the size and the time that the page was made from, and checks the pixels' own checksum:
/// a page that was made from another PNG, or damaged since, is passed over and the PNG decoded instead.
struct PageFiles {
    /// "pages" beside the baked assets.
    static std::filesystem::path Folder();
    /// "atlases/NAME.png" at level 1 gives "NAME@1.pixels".
    static std::string NameOf(std::string_view page, int level);
    /// The file at `level` for the PNG `png`, whose bytes are `bytes`. `path` names it in an error.
    static std::string Make(const std::string& bytes, const std::filesystem::path& png, const std::string& path,
                            int level);
    /// Whether the file was made from the PNG as it is now, whose bytes are `bytes`. Reads only the file's header.
    static bool IsMadeFrom(const std::filesystem::path& pageFile, const std::filesystem::path& png,
                           const std::string& bytes);
    /// The file's pixels, if it was made from the PNG as it is now and is whole.
    static std::optional<Bitmap> Read(const std::filesystem::path& pageFile, const std::filesystem::path& png);
};

/// The atlas pages that are in use, each kept as fine as it is shown. Pages are read or decoded only on other threads,
/// a few side by side, in the order they were asked for; those threads go on from one page to the next by themselves,
/// so pages keep arriving while the game's thread is busy elsewhere, as while the window's renderer starts. The game's
/// thread takes them when they have arrived.
class AtlasPages {
public:
    /// The pixels of a screen's pages and most of another's: the store's (29 to 31 MiB at stage 500) and a stage's (13
    /// to 15). A stage's pages take the place of those of the store drawn longest ago, which come again on its return
    /// while the stage's make room. A level that a screen reads for a moment beyond them, as the store's return does
    /// for a sprite drawn at its own size, takes the place of the pages drawn longest ago rather than adding to them.
    /// With 36 MiB, the pages read again held the frame bench's longest frames past 16 ms.
    static constexpr std::size_t DefaultBytesKept = 40 << 20;
    /// How long a level asked for waits for the frames to make room for it after the last one, where no other comes, as
    /// while the game's thread builds a screen: six frames at the full rate, since a frame that draws the store's
    /// return on a busy machine may take three, and those that wait would go all at once.
    static constexpr std::chrono::milliseconds LongestWaitForRoom{100};
    /// What the levels that waited for room may take on their way at once, counted as the allowance counts them, their
    /// pixels and the card's copy: a screen that comes back reads them beside the pages that the card holds for it, and
    /// what their pixels take is what the process takes beyond those for a moment. A page of 1.25 Mpx or more goes
    /// alone, once nothing else is on its way.
    static constexpr std::size_t BytesOnTheirWay = 10 << 20;

    /// Beyond `bytesKept`, the levels shown or asked for longest ago are let go. A level that waits for room does so
    /// for `longestWaitForRoom` after the last frame at most.
    explicit AtlasPages(const Engine::IAssets& assets, std::size_t bytesKept = DefaultBytesKept,
                        std::chrono::milliseconds longestWaitForRoom = LongestWaitForRoom);
    /// Waits for the pages being read, and drops those that wait for a thread.
    ~AtlasPages();
    AtlasPages(const AtlasPages&) = delete;
    AtlasPages& operator=(const AtlasPages&) = delete;

    /// Takes the pages that have arrived, and drops the levels shown longest ago while too many are held, those long
    /// undrawn while their page is drawn at another level, and soon those never drawn at all. Then the levels asked for
    /// that waited for that room go to the loading threads. Pictures stay valid until the next call.
    void BeginFrame();
    /// A frame that draws nothing, as one at rest or one that a screen waits through: what has arrived is taken, to go
    /// on the card, and the levels that wait for room are read as it comes, as at the start of a frame that draws.
    /// Without it, they went all at once where no frame had drawn for a while.
    void FrameDrawsNothing();

    /// Begins to make the page at `level` on another thread, unless it is held that fine or is on its way already.
    /// Counts as a use. In a window, a level of a page read before, which would take more than the room left, waits for
    /// the frames to make room for it first, or for a moment where no frame comes: a screen that comes back asks for
    /// many pages in one frame, and the threads would otherwise read them all while the pages that are to make room for
    /// them, drawn by the screen before in that frame and the one before it, are still held, and the card has yet to
    /// take the copies of those read before them. Where no room comes, it waits only for those on their way. Such a
    /// level tells that a screen comes in the place of another, unless it went whole so itself: the frame after the one
    /// that asks lets go whole what it neither drew nor asked for, rather than only as far as the room the levels asked
    /// for take.
    void Prepare(const std::string& path, int level);
    /// As `Prepare` at the coarsest level, unless a level of the page is held or on its way: a page that may be drawn
    /// at a size not known yet. Counts as a use of the coarsest level, held or on its way, and of no finer one.
    void PrepareAnyLevel(const std::string& path);
    /// As `Prepare`, for a frame that draws the page at `level`: while another level of the page is held to stand in,
    /// the level is made only once frames have drawn the page at it a while in a row, since a sprite that grows or
    /// shrinks for a moment, as one that pops into view, would have it read only to lie undrawn once it came. A finer
    /// level is made sooner for a sprite that stands still (`isStill`), which is drawn that fine for as long as it
    /// shows, and a screen at rest draws few frames. While the page's only levels are on their way, no other is made. A
    /// finer level for a sprite that moves is made only where there is room for it beside the levels held; for one that
    /// stands still, where the levels that frames no longer draw can make room for it, and where they cannot, the
    /// finest level between it and the one held that fits. False where no level finer than those held is on its way
    /// or may yet come for it, as frames go on drawing it where they draw it now.
    bool Want(const std::string& path, int level, bool isStill = false);
    /// Whether a level of the page is held or on its way.
    bool IsAsked(const std::string& path) const;
    /// Whether the page is held at that level. Counts as a use, and as drawing it at that level.
    Picture* Held(const std::string& path, int level);
    /// The held level nearest to `level`, finer before coarser, to stand in while that one is on its way. Counts as a
    /// use.
    std::pair<Picture*, int> Nearest(const std::string& path, int level);
    /// The level nearest to `level` that the card holds whole, finer before coarser, to stand in while that one is
    /// put there; null if there is none. Counts as a use.
    std::pair<Picture*, int> NearestOnCard(const std::string& path, int level);
    /// What a frame that draws the page at `level` would put on the card first: the held level that it would draw from,
    /// the nearest to `level`, finer before coarser, while the card holds no level of the page to stand in. Null when
    /// it holds one, or when no level is held. Counts as no use.
    const Picture* LackedOnCard(const std::string& path, int level) const;
    /// Waits for the page at that level, as a picture that must be exact needs. A missing or damaged file is an error
    /// that names it.
    Picture& Await(const std::string& path, int level);
    /// Whether the page is held at `level` or finer, once what has arrived is taken.
    bool IsReady(const std::string& path, int level);
    /// A level held that the card lacks all or part of, the one asked for last first; null if there is none.
    Picture* NextOffCard();
    /// The card has lost its copies, as when its device is reset: the levels whose pixels are still here go there
    /// again, and those whose pixels went once the card held them are let go, to be read again as frames ask for them.
    void LoseCard();
    /// The finest level that the page is held at and has been drawn at, if any; for a page of which no level drawn is
    /// held, the one that it was drawn at when it was let go.
    std::optional<int> FinestDrawnLevel(const std::string& path) const;

    /// The page's pixels, read on another thread and kept by none. A missing or damaged file is an error that names
    /// it.
    std::future<Bitmap> ReadElsewhere(const std::string& path, int level) const;

    /// How often a page has been read or decoded, or is to be.
    int loadCount() const { return m_LoadCount; }
    /// Whether a page is on its way that has not been taken yet.
    bool isLoading() const;
    /// The pixels of the pages held, on the card or here.
    std::size_t bytesHeld() const;
    /// From now on the levels held go on the card, where a level's copy is made while its pixels are still held here,
    /// and these go only once the card holds it whole: until then, it counts twice against the pages' allowance, and so
    /// does a level on its way, so that the pages drawn longest ago make room for both at once.
    void GoToCard() { m_GoesToCard = true; }

private:
    struct Page {
        std::map<int, Picture> levels;
        /// By level, the frame that last drew it, or asked for it: a level made ready but drawn at another goes first
        /// once nothing asks for it.
        std::map<int, long> lastUse;
        /// By level, the frame that last drew it as it is, rather than standing in for another.
        std::map<int, long> lastDrawn;
        /// The frames that have drawn the page at any level, and by level, how many of them there had been when it was
        /// last used: a level goes once its page has long been drawn at others, however long the page went undrawn
        /// while another screen showed.
        long framesDrawn = 0;
        long lastFrameDrawn = -1;
        std::map<int, long> framesDrawnAtUse;
        /// By level not held, the last frame that wanted it and how many frames in a row have, and the same of frames
        /// that wanted it for a sprite that stood still.
        struct Wanted {
            long lastFrame = -1;
            int frames = 0;
            long lastStillFrame = -1;
            int stillFrames = 0;
        };
        std::map<int, Wanted> wanted;
        /// Levels on their way, or waiting for a thread.
        std::map<int, std::future<Bitmap>> coming;
    };

    /// A page to read at a level, for whoever holds the other end of the promise.
    struct Job {
        std::string path;
        int level = 0;
        /// The frame that asked for it.
        long frame = 0;
        std::promise<Bitmap> bitmap;
        /// Until a frame has made room for it, or this has passed: each frame that does not puts it off.
        std::chrono::steady_clock::time_point notBefore;
    };

    void Run(Job& job) const;
    void LoadWhileAsked(const std::stop_token& stop);
    std::optional<Job> NextJob(const std::stop_token& stop);
    /// Drops the job for that level if it still waits for a thread.
    bool TakeWaiting(const std::string& path, int level);
    void ReceiveArrived(Page& page);
    Picture& Receive(Page& page, int level);
    void LetOldPagesGo();
    /// Lets go every level that the last frame neither drew nor asked for.
    void LetUnusedLevelsGo();
    /// The pixels of the levels on their way, by the size of a level held of the same page, or for a page not held,
    /// by its size when it was let go; none for a page never held.
    std::size_t pixelsComing() const;
    /// The pixels of the page at that level, as far as they are known: none for a page never held.
    std::size_t BytesOfLevel(const std::string& path, const Page& page, int level) const;
    /// What a level held takes, here and on the card, counted against the allowance.
    std::size_t BytesTaken(const Picture& picture) const;
    /// What the page at that level takes, on its way, counted against the allowance.
    std::size_t BytesComing(const std::string& path, int level) const;
    /// What the levels held and on their way take, here and on the card, counted against the allowance.
    std::size_t bytesTaken() const;
    /// What the levels on their way take, counted as `bytesTaken` counts them: those coming, and in a window, those
    /// that have come whose pixels are still here for the card to make its copy.
    std::size_t bytesOnTheirWay() const;
    /// What the levels held that have not been used since `frame` take, counted as `bytesTaken` counts them.
    std::size_t bytesUnusedSince(long frame) const;
    void LetUndrawnLevelsGo(Page& page);
    /// Lets the loading threads read the levels waiting for room that now fit beside those held and on their way, the
    /// largest first, as far as `BytesOnTheirWay`; where nothing is on its way, the largest of those asked before the
    /// last frame, whether it fits or not. A frame that draws nothing puts off only those that wait for others on
    /// their way.
    void LetWaitingBeRead(bool frameDraws);
    /// Remembers what a page whose last level goes was drawn at and how large it is.
    void RememberGoing(const std::string& path, const Page& page, int level, bool wentWhole = false);
    void LetGo(Page& page, int level);
    void MarkUse(Page& page, int level);
    void MarkDrawn(Page& page, int level);

    const Engine::IAssets& m_Assets;
    std::size_t m_BytesKept;
    std::chrono::milliseconds m_LongestWaitForRoom;
    bool m_GoesToCard = false;
    std::map<std::string, Page> m_Pages;
    /// By page that has been let go whole: the level that it was last drawn at, if any, and the pixels of its finest
    /// level. A screen that comes back waits for its sprites not yet drawn at the level that their page was drawn at,
    /// rather than have the whole page read for them, and the levels that it asks for make room before they come.
    struct Gone {
        std::optional<int> drawnLevel;
        std::size_t finestBytes = 0;
        /// Whether it went whole with the screen that one coming back took the place of.
        bool wentWhole = false;
    };
    std::map<std::string, Gone, std::less<>> m_Gone;
    /// Whether a level may wait for room.
    bool m_WaitForRoom = false;
    /// The frame in which a screen asked for a level read before that would take more than the room left, as the store
    /// does as it comes back from a stage: once the frame after it has drawn, the levels that it did not use go.
    std::optional<long> m_ScreenAskedAt;
    int m_LoadCount = 0;
    long m_Frame = 0;
    /// Shared with the loading threads, which are last so that they end first.
    std::mutex m_JobsGuard;
    std::condition_variable_any m_JobArrived;
    std::deque<Job> m_Jobs;
    /// Pixels of pages let go, which a loading thread hands back to the system: a large page takes milliseconds.
    std::vector<std::vector<std::uint32_t>> m_Unwanted;
    std::vector<std::jthread> m_Loaders;
};

} // namespace Platform
