#include "engine/Services/SpriteCatalog.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Local/TemporaryFolder.h"
#include "platform/Sdl/FramePlanner.h"
#include "platform/Sdl/SdlFonts.h"
#include "platform/Sdl/WindowRenderer.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace Platform {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr int Side = 8;
constexpr const char* PagePath = "atlases/Page.png";

std::string ReadBytes(const fs::path& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// A PNG whose pixels all differ, so that any level of it tells where it came from.
std::string WritePng(const fs::path& path) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, Side, Side, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int index = 0; index < Side * Side; ++index) pixels[index] = 0xFF000000u | std::uint32_t(index * 0x030507);
    EXPECT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0);
    return ReadBytes(path);
}

class AtlasPagesTest : public testing::Test {
protected:
    AtlasPagesTest() { m_Assets.Add(PagePath, WritePng(m_Png)); }

    /// The page as decoding its PNG gives it.
    Bitmap Decoded(int level) const { return AtlasPages(m_Assets).ReadElsewhere(PagePath, level).get(); }

    /// The bytes of a PNG of that size, all of whose pixels are clear.
    std::string BlankPng(int width, int height) const {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
        const fs::path path = fs::path(m_Folder.path()) / "Blank.png";
        EXPECT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0);
        return ReadBytes(path);
    }

    /// A frame that draws the sprite at the page's size on the reference screen.
    static DrawList AtPageSize(const SpriteInfo& sprite) {
        return {.items = {{QuadShape{&sprite, sprite.rect, {0, 0, Side, Side}}, {}, Color::White(), ScreenRect}}};
    }

    TemporaryFolder m_Folder;
    fs::path m_Png = fs::path(m_Folder.path()) / "Page.png";
    MemoryAssets m_Assets;
};

TEST_F(AtlasPagesTest, AReadyPageHasThePixelsOfItsPngAndIsPassedOverOnceEitherChanges) {
    const fs::path ready = fs::path(m_Folder.path()) / PageFiles::NameOf(PagePath, 1);
    const std::string made = PageFiles::Make(ReadBytes(m_Png), m_Png, PagePath, 1);
    WriteBytes(ready, made);
    const std::optional<Bitmap> read = PageFiles::Read(ready, m_Png);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, Side / 2);
    EXPECT_EQ(read->pixels, Decoded(1).pixels);
    EXPECT_TRUE(PageFiles::IsMadeFrom(ready, m_Png, ReadBytes(m_Png)));

    struct Damage {
        const char* what;
        std::function<void(std::string& file)> damage;
    };
    const Damage damages[] = {
        // The packed pixels follow the header's 48 bytes.
        {"a byte of the pixels changed inside a file of the right length",
         [](std::string& file) { file[file.size() - 5] ^= 1; }},
        {"a byte of how they are packed changed", [](std::string& file) { file[48] ^= 0x40; }},
        {"a byte short", [](std::string& file) { file.pop_back(); }},
        {"a byte more", [](std::string& file) { file.push_back('\0'); }},
        {"cut off halfway through the pixels", [](std::string& file) { file.resize(48 + (file.size() - 48) / 2); }},
        {"no pixels at all", [](std::string& file) { file.resize(48); }},
        {"no whole header", [](std::string& file) { file.resize(10); }},
        // The width and height follow the mark, the PNG's size, time and hash, and the pixels' sum.
        {"a width and height that no memory holds",
         [](std::string& file) { file.replace(40, 8, std::string("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8)); }},
        {"a height that asks for more rows than the file has", [](std::string& file) { file[44 + 1] ^= 1; }},
    };
    for (const auto& [what, damage] : damages) {
        std::string file = made;
        damage(file);
        WriteBytes(ready, file);
        EXPECT_FALSE(PageFiles::Read(ready, m_Png)) << what;
    }

    // An install keeps the time only to the second.
    WriteBytes(ready, made);
    const auto madeAt = fs::last_write_time(m_Png);
    fs::last_write_time(m_Png, std::chrono::floor<std::chrono::seconds>(madeAt));
    EXPECT_TRUE(PageFiles::Read(ready, m_Png)) << "a PNG installed with its time";
    std::string other = ReadBytes(m_Png);
    other[other.size() / 2] ^= 1;
    EXPECT_FALSE(PageFiles::IsMadeFrom(ready, m_Png, other)) << "the build, when a PNG changed within its second";

    fs::last_write_time(m_Png, madeAt + std::chrono::seconds(1));
    EXPECT_FALSE(PageFiles::Read(ready, m_Png)) << "a PNG made again since";
    EXPECT_FALSE(PageFiles::IsMadeFrom(ready, m_Png, ReadBytes(m_Png)));
}

TEST_F(AtlasPagesTest, AFrameIsNeverShownWithoutAPageButAnotherLevelOfItMayStandIn) {
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const DrawList list{.items = {{QuadShape{&sprite, sprite.rect, ScreenRect}, {}, Color::White(), ScreenRect}}};
    const auto pictured = [&](int width, int height) { return planner.Plan(list, width, height).back(); };

    // A small target draws the page at its coarsest, which has yet to be made.
    EXPECT_EQ(pictured(9, 16).picture, nullptr);
    EXPECT_FALSE(planner.isWhole());
    planner.AwaitMissing();
    const ScreenQuad coarsest = pictured(9, 16);
    EXPECT_TRUE(planner.isWhole());
    ASSERT_NE(coarsest.picture, nullptr);
    EXPECT_EQ(coarsest.picture->bitmap.pixels, Decoded(CoarsestLevel).pixels);

    // A large one wants the whole page, and meanwhile draws the coarsest over the same part of the picture.
    const ScreenQuad finest = pictured(1080, 1920);
    EXPECT_TRUE(planner.isWhole());
    EXPECT_EQ(finest.picture, coarsest.picture);
    EXPECT_EQ(finest.source, coarsest.source);
    EXPECT_FALSE(planner.pages().Held(PagePath, 0));
    EXPECT_EQ(planner.pages().Await(PagePath, 0).bitmap.pixels, Decoded(0).pixels);
}

TEST_F(AtlasPagesTest, AScreenThatWaitsWithoutDrawingGetsMorePagesThanThereAreThreads) {
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
    std::vector<SpriteInfo> infos;
    for (int page = 0; page < 8; ++page) {
        const std::string path = "atlases/Page" + std::to_string(page) + ".png";
        m_Assets.Add(path, m_Assets.Read(PagePath));
        infos.push_back({.page = path, .rect = {0, 0, Side, Side}, .size = {Side, Side}});
    }
    std::vector<const SpriteInfo*> sprites;
    for (const SpriteInfo& info : infos) sprites.push_back(&info);
    planner.Prepare(sprites);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!planner.AreReady(sprites) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(planner.AreReady(sprites));
}

/// Holds every read of a file until it is let through, so that no page can arrive before the test has asked.
class HeldAssets : public MemoryAssets {
public:
    std::string Read(std::string_view path) const override {
        m_IsLetThrough.wait(false);
        return MemoryAssets::Read(path);
    }
    void LetThrough() {
        m_IsLetThrough = true;
        m_IsLetThrough.notify_all();
    }
    /// Reads begun from now on are held again.
    void Hold() { m_IsLetThrough = false; }

private:
    mutable std::atomic<bool> m_IsLetThrough = false;
};

// A window holds its first frame while a screen waits, hidden, for its pictures, rather than show what is before it.
TEST_F(AtlasPagesTest, APlannerTellsWhetherAScreenHasWaitedForItsPictures) {
    HeldAssets assets;
    assets.Add(PagePath, m_Assets.Read(PagePath));
    SdlFonts fonts;
    FramePlanner planner(assets, fonts, MissingPages::StandIn);
    const SpriteInfo info{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const std::vector<const SpriteInfo*> sprites{&info};
    EXPECT_FALSE(planner.TakeIsAwaited());
    EXPECT_FALSE(planner.AreReady(sprites));
    assets.LetThrough();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!planner.AreReady(sprites) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(planner.TakeIsAwaited());
    EXPECT_FALSE(planner.TakeIsAwaited()) << "told once";
    EXPECT_TRUE(planner.AreReady(sprites));
    EXPECT_FALSE(planner.TakeIsAwaited()) << "ready pictures keep no screen waiting";
}

/// Counts the pages begun, which read their PNG first.
class CountingAssets : public MemoryAssets {
public:
    std::string Read(std::string_view path) const override {
        ++reads;
        return MemoryAssets::Read(path);
    }

    mutable std::atomic<int> reads = 0;
};

TEST_F(AtlasPagesTest, PagesAskedForGoOnArrivingWhileNothingElseIsAskedOfThem) {
    // As while the window's renderer starts, which keeps the game's thread for a long while.
    CountingAssets assets;
    std::vector<std::string> paths;
    for (int page = 0; page < 8; ++page) {
        paths.push_back("atlases/Page" + std::to_string(page) + ".png");
        assets.Add(paths.back(), m_Assets.Read(PagePath));
    }
    AtlasPages pages(assets);
    for (const std::string& path : paths) pages.Prepare(path, 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (assets.reads < int(paths.size()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(assets.reads, int(paths.size()));
    EXPECT_TRUE(pages.isLoading()) << "until the game's thread has taken them";
    EXPECT_EQ(pages.Await(paths.back(), 1).bitmap.pixels, Decoded(1).pixels);
}

TEST_F(AtlasPagesTest, AScreenIsToldWhenThePagesOfItsSpritesHaveArrived) {
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side * 2, Side * 2}};
    const std::vector<const SpriteInfo*> sprites{&sprite};
    planner.Prepare(sprites);
    EXPECT_EQ(planner.pages().loadCount(), 1);
    planner.pages().Await(PagePath, 0);
    EXPECT_TRUE(planner.AreReady(sprites))
        << "a window of the usual size shows it at its own size, from the whole page";
    planner.Prepare(sprites);
    EXPECT_EQ(planner.pages().loadCount(), 1);
}

// The store's room is drawn at half its own size. Once it has been drawn, a screen waits for the level that it is drawn
// at rather than have the whole page read only to lie undrawn, and a finer level read all the same goes a while after.
TEST_F(AtlasPagesTest, AScreenWaitsForTheLevelThatItsSpriteIsDrawnAtAndAFinerOneReadForItGoes) {
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::Wait);
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const std::vector<const SpriteInfo*> sprites{&sprite};
    planner.Prepare(sprites);
    planner.pages().Await(PagePath, 0);
    const Rect halfSize{0, 0, Side / 2.0f, Side / 2.0f};
    const DrawList list{.items = {{QuadShape{&sprite, sprite.rect, halfSize}, {}, Color::White(), ScreenRect}}};
    const auto plan = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) planner.Plan(list, 1080, 1920);
    };
    constexpr std::size_t Whole = Side * Side * sizeof(std::uint32_t), Quarter = Whole / 4;
    plan(150);
    EXPECT_EQ(planner.pages().bytesHeld(), Whole + Quarter) << "not yet: five seconds of frames";
    plan(300);
    EXPECT_EQ(planner.pages().bytesHeld(), Quarter);
    const int loads = planner.pages().loadCount();
    EXPECT_TRUE(planner.AreReady(sprites));
    EXPECT_EQ(planner.pages().loadCount(), loads);
}

// The first time that the store opens, it waits for its room at the level that shows it at its own size, then draws
// it at half: the finer level, never drawn itself, goes as soon as the one drawn has come, rather than lie in memory
// for the five seconds that a level once drawn is kept beside another.
TEST_F(AtlasPagesTest, ALevelThatAScreenWaitedForButNeverDrewGoesSoonAfterTheOneDrawnHasCome) {
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const std::vector<const SpriteInfo*> sprites{&sprite};
    // A window of twice the usual size, where the sprite's own size is its whole page.
    planner.Plan({}, 1080, 1920);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!planner.AreReady(sprites) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Rect halfSize{0, 0, Side / 2.0f, Side / 2.0f};
    const DrawList list{.items = {{QuadShape{&sprite, sprite.rect, halfSize}, {}, Color::White(), ScreenRect}}};
    const auto plan = [&] { return planner.Plan(list, 1080, 1920).back(); };
    // The finer level stands in while the one drawn is read.
    EXPECT_NE(plan().picture, nullptr);
    while (plan().picture->bitmap.width != Side / 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    constexpr std::size_t Whole = Side * Side * sizeof(std::uint32_t), Quarter = Whole / 4;
    EXPECT_EQ(planner.pages().bytesHeld(), Whole + Quarter);
    for (int frame = 0; frame < 40; ++frame) plan();
    EXPECT_EQ(planner.pages().bytesHeld(), Quarter);
    EXPECT_EQ(plan().picture->bitmap.width, Side / 2);
    const int loads = planner.pages().loadCount();
    EXPECT_TRUE(planner.AreReady(sprites)) << "the screen now waits for the level that it draws";
    EXPECT_EQ(planner.pages().loadCount(), loads);
}

// A customer's frames share a page, drawn at half their size. When the store asks for frames that it has not drawn yet,
// it waits for the level that their page is drawn at rather than have the whole page read; a sprite that turns out to
// be drawn finer shows the page's level until its own has come.
TEST_F(AtlasPagesTest, ASpriteNotYetDrawnIsWaitedForAtTheLevelThatItsPageIsDrawnAt) {
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
    const SpriteInfo drawn{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const SpriteInfo next = drawn;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto widthDrawn = [&](const SpriteInfo& sprite, float size, int wanted) {
        const Rect area{0, 0, size, size};
        const DrawList list{.items = {{QuadShape{&sprite, sprite.rect, area}, {}, Color::White(), ScreenRect}}};
        const Picture* picture = planner.Plan(list, 1080, 1920).back().picture;
        while ((!picture || picture->bitmap.width != wanted) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            picture = planner.Plan(list, 1080, 1920).back().picture;
        }
        return picture ? picture->bitmap.width : 0;
    };
    EXPECT_EQ(widthDrawn(drawn, Side / 2.0f, Side / 2), Side / 2);
    const std::vector<const SpriteInfo*> sprites{&next};
    EXPECT_TRUE(planner.AreReady(sprites));
    EXPECT_EQ(planner.pages().loadCount(), 1);

    const Rect ownSize{0, 0, Side, Side};
    const DrawList list{.items = {{QuadShape{&next, next.rect, ownSize}, {}, Color::White(), ScreenRect}}};
    const ScreenQuad first = planner.Plan(list, 1080, 1920).back();
    ASSERT_NE(first.picture, nullptr);
    EXPECT_EQ(first.picture->bitmap.width, Side / 2) << "the page's level stands in";
    EXPECT_EQ(widthDrawn(next, Side, Side), Side);
    EXPECT_EQ(planner.pages().loadCount(), 2);
}

// The shop's icons, made ready before a bargain that shows a few of them: at the coarsest level, where no level of
// their page is held, and not at all where one is, so that only what the bargain then waits for and draws is read
// finer.
TEST_F(AtlasPagesTest, SpritesMadeReadyAtAnySizeTakeTheCoarsestLevelOnlyWhereNoneIsHeld) {
    const std::string other = "atlases/Other.png";
    m_Assets.Add(other, m_Assets.Read(PagePath));
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const SpriteInfo drawn{.page = other, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    planner.pages().Await(other, 1);
    const std::vector<const SpriteInfo*> sprites{&sprite, &drawn};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!planner.AreReadyAtAnySize(sprites) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(planner.AreReadyAtAnySize(sprites));
    EXPECT_EQ(planner.pages().loadCount(), 2) << "the other page, and the coarsest level of the first";
    constexpr std::size_t Coarsest = Side * Side * sizeof(std::uint32_t) >> 2 * CoarsestLevel;
    EXPECT_EQ(planner.pages().bytesHeld(), Coarsest + Side * Side * sizeof(std::uint32_t) / 4);
    planner.AreReady(sprites);
    EXPECT_EQ(planner.pages().loadCount(), 3) << "a screen that shows them asks for the first at its own level";
}

// A screen waits for pages at any size while another's fill the allowance: those that have come stay while it waits,
// rather than go as the ones drawn longest ago and be read again, one after another, the screen never ready.
TEST_F(AtlasPagesTest, PagesMadeReadyAtAnySizeKeepWhileTheScreenWaitsForTheRest) {
    constexpr std::size_t Quarter = Side * Side * sizeof(std::uint32_t) / 4;
    constexpr std::size_t Coarsest = Side * Side * sizeof(std::uint32_t) >> 2 * CoarsestLevel;
    HeldAssets assets;
    for (const char* path : {PagePath, "atlases/A.png", "atlases/B.png"}) assets.Add(path, m_Assets.Read(PagePath));
    SdlFonts fonts;
    FramePlanner planner(assets, fonts, MissingPages::StandIn, Quarter + Coarsest);
    assets.LetThrough();
    planner.pages().Await(PagePath, 1);
    assets.Hold();
    const SpriteInfo a{.page = "atlases/A.png", .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const SpriteInfo b{.page = "atlases/B.png", .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const std::vector<const SpriteInfo*> sprites{&a, &b};
    const auto frame = [&] {
        planner.pages().BeginFrame();
        planner.pages().Held(PagePath, 1);
        return planner.AreReadyAtAnySize(sprites);
    };
    // Frames go by while the pages are read, as they do in a window.
    for (int waited = 0; waited < 3; ++waited) EXPECT_FALSE(frame());
    assets.LetThrough();
    bool isReady = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!isReady && std::chrono::steady_clock::now() < deadline) {
        isReady = frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(isReady);
    EXPECT_EQ(planner.pages().loadCount(), 3) << "the drawn page, and the coarsest level of each, once";
}

// A customer who pops into the store grows past its size for a few frames, and a screen that zooms in draws its sprites
// smaller while it moves: the level held stands in, and another is read only for a frame that has wanted it a while.
TEST_F(AtlasPagesTest, ALevelThatFramesWantForAMomentOnlyIsNeverRead) {
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const auto drawnAt = [&](float size, float x = 0) {
        const Rect area{x, 0, size, size};
        return DrawList{.items = {{QuadShape{&sprite, sprite.rect, area}, {}, Color::White(), ScreenRect}}};
    };
    const DrawList half = drawnAt(Side / 2.0f);
    struct Case {
        float size;
        std::vector<int> framesInARow;
        bool isRead;
    };
    for (const auto& [size, framesInARow, isRead] :
         {Case{Side, {29}, false}, Case{Side, {30}, true}, Case{Side, {29, 29}, false}, Case{Side / 4.0f, {59}, false},
          Case{Side / 4.0f, {60}, true}}) {
        SdlFonts fonts;
        FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
        planner.pages().Await(PagePath, 1);
        for (const int frames : framesInARow) {
            // It moves as it grows, or as the screen slides: no frame draws it where the one before did.
            for (int frame = 0; frame < frames; ++frame) planner.Plan(drawnAt(size, float(frame)), 1080, 1920);
            planner.Plan(half, 1080, 1920);
        }
        EXPECT_EQ(planner.pages().loadCount(), isRead ? 2 : 1) << size << " wide, " << framesInARow.size() << " times";
    }
}

// The store stands at its pages' allowance as it comes back, while its customers pop into view past their size for half
// a second: the whole page of theirs read for them came as they had shrunk again, and went undrawn, after the store's
// pages that had made room for it. A sprite that moves has a finer level read only where there is room for it beside
// the pages held. One that stands still, as a customer at the front of the store, has it read where the pages that
// frames no longer draw can make room for it, and never in the place of those that they draw: its page, beside the
// store's, took the process past the pages' allowance.
TEST_F(AtlasPagesTest, AFinerLevelIsReadOnlyWhereThePagesThatFramesStillDrawLeaveRoomForIt) {
    constexpr const char* OtherPath = "atlases/Other.png";
    m_Assets.Add(OtherPath, ReadBytes(m_Png));
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const auto drawnAt = [&](float x) {
        const Rect area{x, 0, Side, Side};
        return DrawList{.items = {{QuadShape{&sprite, sprite.rect, area}, {}, Color::White(), ScreenRect}}};
    };
    constexpr std::size_t Whole = Side * Side * sizeof(std::uint32_t), Quarter = Whole / 4;
    struct Case {
        const char* what;
        std::size_t allowance;
        bool moves;
        bool otherHeld;
        bool isRead;
    };
    for (const auto& [what, allowance, moves, otherHeld, isRead] :
         {Case{"moving, with room", Whole + Quarter, true, false, true},
          Case{"moving, without", 2 * Quarter, true, false, false},
          Case{"moving, beside a page no longer drawn", Whole + Quarter, true, true, false},
          Case{"still, without", 2 * Quarter, false, false, false},
          Case{"still, beside a page no longer drawn", Whole + Quarter, false, true, true}}) {
        SdlFonts fonts;
        FramePlanner planner(m_Assets, fonts, MissingPages::StandIn, allowance);
        planner.pages().Await(PagePath, 1);
        if (otherHeld) planner.pages().Await(OtherPath, 1);
        for (int frame = 0; frame < 40; ++frame) planner.Plan(drawnAt(moves ? float(frame) : 0), 1080, 1920);
        EXPECT_EQ(planner.pages().loadCount(), (otherHeld ? 1 : 0) + (isRead ? 2 : 1)) << what;
        // A screen at rest is not drawn again for a level that will not come.
        if (!isRead) EXPECT_TRUE(planner.standsIn() && !planner.standsInSofter()) << what;
        // Once it has come, what frames no longer draw has made room for it.
        if (isRead) planner.pages().Await(PagePath, 0);
        planner.Plan(drawnAt(0), 1080, 1920);
        EXPECT_LE(planner.pages().bytesHeld(), allowance) << what;
    }
}

// A still sprite whose page came at its coarsest level, as one that popped into view from nothing, and whose own level
// does not fit: the level between them that does is read, rather than the coarsest drawing it for as long as it shows.
TEST_F(AtlasPagesTest, AStillSpriteWhoseLevelDoesNotFitIsDrawnFromTheFinestThatDoes) {
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    constexpr std::size_t Whole = Side * Side * sizeof(std::uint32_t), Quarter = Whole / 4, Sixteenth = Quarter / 4;
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn, Quarter + Sixteenth);
    planner.pages().Await(PagePath, CoarsestLevel);
    for (int frame = 0; frame < 40; ++frame) planner.Plan(AtPageSize(sprite), 1080, 1920);
    EXPECT_EQ(planner.pages().loadCount(), 2) << "level 1 fits beside level 2";
    // Once it has come it draws the sprite, and nothing finer is read, nor it again.
    planner.pages().Await(PagePath, 1);
    for (int frame = 0; frame < 40; ++frame) planner.Plan(AtPageSize(sprite), 1080, 1920);
    EXPECT_EQ(planner.pages().loadCount(), 2);
    EXPECT_EQ(planner.pages().FinestDrawnLevel(PagePath), 1);
    EXPECT_LE(planner.pages().bytesHeld(), Quarter + Sixteenth);
}

// As the store comes back from a stage, its customers pop into view at several sizes at once, past their own, on a page
// that the stage's pages have taken the place of: only the coarsest level that the frame draws is read, and the others
// are wanted from then on, as those of any page held.
TEST_F(AtlasPagesTest, AFrameThatDrawsAPageNotHeldAtSeveralLevelsHasOnlyTheCoarsestRead) {
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    DrawList list;
    for (const float size : {float(Side), Side / 2.0f})
        list.items.push_back({QuadShape{&sprite, sprite.rect, {0, 0, size, size}}, {}, Color::White(), ScreenRect});
    planner.Plan(list, 1080, 1920);
    EXPECT_EQ(planner.pages().loadCount(), 1);
    while (!planner.pages().IsReady(PagePath, 1)) std::this_thread::yield();
    planner.Plan(list, 1080, 1920);
    EXPECT_TRUE(planner.isWhole());
    EXPECT_EQ(planner.pages().FinestDrawnLevel(PagePath), 1);
    EXPECT_EQ(planner.pages().loadCount(), 1);
}

// A customer drawn past its size for a while as it grows, then at its size for long: once the level that it grew to has
// gone, a screen that shows it again waits for the level that it was last drawn at, and has no whole page read for it.
TEST_F(AtlasPagesTest, AScreenWaitsForTheLevelThatASpriteWasLastDrawnAt) {
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::Wait);
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const auto plan = [&](float size, int frames) {
        const Rect area{0, 0, size, size};
        const DrawList list{.items = {{QuadShape{&sprite, sprite.rect, area}, {}, Color::White(), ScreenRect}}};
        for (int frame = 0; frame < frames; ++frame) planner.Plan(list, 1080, 1920);
    };
    plan(Side, 40);
    plan(Side / 2.0f, 400);
    EXPECT_FALSE(planner.pages().Held(PagePath, 0));
    const int loads = planner.pages().loadCount();
    const std::vector<const SpriteInfo*> sprites{&sprite};
    EXPECT_TRUE(planner.AreReady(sprites));
    EXPECT_EQ(planner.pages().loadCount(), loads);
}

// The store draws its customers' page at half their size, and the stage's pages take its place. As the store comes back
// it asks for a customer that it has not drawn yet: it waits for the level that the page was drawn at before it went,
// rather than have the whole page read for a sprite that is drawn as the rest of its page is.
TEST_F(AtlasPagesTest, ASpriteNotYetDrawnOfAPageLetGoIsWaitedForAtTheLevelThatThePageWasDrawnAt) {
    m_Assets.Add("atlases/Stage.png", m_Assets.Read(PagePath));
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::Wait, Side * Side * sizeof(std::uint32_t) / 4);
    const SpriteInfo drawn{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const SpriteInfo next = drawn;
    const SpriteInfo board{.page = "atlases/Stage.png", .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const auto plan = [&](const SpriteInfo& sprite) {
        const Rect half{0, 0, Side / 2.0f, Side / 2.0f};
        const DrawList list{.items = {{QuadShape{&sprite, sprite.rect, half}, {}, Color::White(), ScreenRect}}};
        planner.Plan(list, 1080, 1920);
    };
    plan(drawn);
    for (int frame = 0; frame < 3; ++frame) plan(board);
    ASSERT_FALSE(planner.pages().IsAsked(PagePath)) << "the stage's page took its place";
    const int loads = planner.pages().loadCount();

    const std::vector<const SpriteInfo*> sprites{&next};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!planner.AreReady(sprites) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        planner.pages().BeginFrame();
    }
    EXPECT_TRUE(planner.AreReady(sprites));
    EXPECT_EQ(planner.pages().loadCount(), loads + 1);
    EXPECT_TRUE(planner.pages().Held(PagePath, 1));
    EXPECT_FALSE(planner.pages().Held(PagePath, 0)) << "the whole page, which shows the sprite at its own size";
}

// The store keeps its pages through a stage, whose own pages are drawn since. When the store comes back, it waits until
// all of its pages are ready, and those that it kept, undrawn the longest, must not be let go for the others meanwhile.
TEST_F(AtlasPagesTest, PagesThatAScreenWaitsForAreNotLetGoForBeingLongUndrawn) {
    std::vector<SpriteInfo> infos;
    for (const char* name : {"Kept", "Drawn", "Fresh"}) {
        const std::string path = std::string("atlases/") + name + ".png";
        m_Assets.Add(path, m_Assets.Read(PagePath));
        infos.push_back({.page = path, .rect = {0, 0, Side, Side}, .size = {Side * 2, Side * 2}});
    }
    const SpriteInfo* kept = &infos[0];
    const SpriteInfo* drawn = &infos[1];
    const std::vector<const SpriteInfo*> screen{kept, &infos[2]};
    // Room for two pages: the screen's two and the one drawn meanwhile do not fit.
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn, 2 * Side * Side * sizeof(std::uint32_t));
    AtlasPages& pages = planner.pages();
    pages.Await(kept->page, 0);
    for (int frame = 0; frame < 3; ++frame) {
        pages.BeginFrame();
        pages.Await(drawn->page, 0);
    }

    planner.Prepare(screen);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!planner.AreReady(screen) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pages.BeginFrame();
        pages.Held(drawn->page, 0);
    }
    EXPECT_TRUE(planner.AreReady(screen)) << "the screen would wait for ever";
    EXPECT_EQ(pages.loadCount(), 3) << "nothing was let go and read again";

    // Once the screen shows, what it no longer draws goes first.
    pages.BeginFrame();
    for (const SpriteInfo* sprite : screen) pages.Held(sprite->page, 0);
    pages.BeginFrame();
    EXPECT_FALSE(pages.Held(drawn->page, 0));
    EXPECT_TRUE(pages.Held(kept->page, 0));
}

// As the store comes back from a stage, a dialog shows a sprite at its own size, finer than its page is held at, and
// has the whole page read while the store's pages and the stage's are all on the card. The level on its way takes the
// place of the page drawn longest ago at once, rather than lie beside it once it has come.
TEST_F(AtlasPagesTest, ALevelOnItsWayTakesThePlaceOfThePageDrawnLongestAgo) {
    HeldAssets assets;
    for (const char* path : {"atlases/Dialog.png", "atlases/Stage.png"}) assets.Add(path, m_Assets.Read(PagePath));
    assets.LetThrough();
    constexpr std::size_t Whole = Side * Side * sizeof(std::uint32_t), Quarter = Whole / 4;
    AtlasPages pages(assets, Whole + Quarter);
    pages.Await("atlases/Dialog.png", 1);
    pages.Await("atlases/Stage.png", 1);
    pages.BeginFrame();
    assets.Hold();
    pages.Held("atlases/Dialog.png", 1);
    pages.Prepare("atlases/Dialog.png", 0);
    pages.BeginFrame();
    EXPECT_EQ(pages.bytesHeld(), Quarter) << "the stage's page went before the whole one came";
    EXPECT_FALSE(pages.Held("atlases/Stage.png", 1));
    assets.LetThrough();
    EXPECT_EQ(pages.Await("atlases/Dialog.png", 0).bitmap.pixels, Decoded(0).pixels);
    pages.BeginFrame();
    EXPECT_EQ(pages.bytesHeld(), Whole + Quarter);
}

// The store's pages wait through a stage, whose frames never draw them. When the store comes back and one of its pages
// is asked for at another level as well, the level that the store drew it at is still wanted, and must not be taken for
// one long undrawn beside it and read again. A level goes only once the page has been drawn at another for a while.
TEST_F(AtlasPagesTest, ALevelKeepsThroughFramesThatDrawNothingOfItsPage) {
    AtlasPages pages(m_Assets);
    pages.Await(PagePath, 1);
    for (int frame = 0; frame < 10; ++frame) {
        pages.BeginFrame();
        pages.Held(PagePath, 1);
    }
    for (int frame = 0; frame < 1000; ++frame) pages.BeginFrame();
    pages.Await(PagePath, 0);
    pages.BeginFrame();
    EXPECT_TRUE(pages.Held(PagePath, 1));
    EXPECT_EQ(pages.loadCount(), 2);

    constexpr std::size_t Whole = Side * Side * sizeof(std::uint32_t), Quarter = Whole / 4;
    for (int frame = 0; frame < 250; ++frame) {
        pages.BeginFrame();
        pages.Held(PagePath, 0);
    }
    EXPECT_EQ(pages.bytesHeld(), Whole + Quarter) << "not yet";
    for (int frame = 0; frame < 100; ++frame) {
        pages.BeginFrame();
        pages.Held(PagePath, 0);
    }
    EXPECT_EQ(pages.bytesHeld(), Whole);
}

/// As the card does as it makes a texture, which lacks every row yet.
void GiveTexture(Picture& picture) {
    picture.texture = std::shared_ptr<SDL_Texture>(reinterpret_cast<SDL_Texture*>(&picture), [](SDL_Texture*) {});
    picture.MarkStale(0, picture.bitmap.height);
}

/// As the card does once it has made its copy.
void PutOnCard(Picture& picture) {
    GiveTexture(picture);
    picture.isTextureStale = false;
    picture.PutOnCard();
}

/// In a window, the store's page, then the stage's in its place, which the last frame drew.
void ShowStageInStoresPlace(AtlasPages& pages) {
    pages.GoToCard();
    PutOnCard(pages.Await("atlases/Store.png", 1));
    pages.BeginFrame();
    PutOnCard(pages.Await("atlases/Stage.png", 1));
    pages.BeginFrame();
    ASSERT_FALSE(pages.IsAsked("atlases/Store.png"));
    pages.Held("atlases/Stage.png", 1);
    pages.BeginFrame();
}

// A window puts on the card, a frame at a time, the pages that a hidden screen waits for, the one asked for last first.
TEST_F(AtlasPagesTest, ThePagesOffTheCardComeTheOneAskedForLastFirst) {
    m_Assets.Add("atlases/Other.png", m_Assets.Read(PagePath));
    AtlasPages pages(m_Assets);
    EXPECT_EQ(pages.NextOffCard(), nullptr);
    Picture& other = pages.Await("atlases/Other.png", 0);
    pages.BeginFrame();
    Picture& page = pages.Await(PagePath, 1);
    EXPECT_EQ(pages.NextOffCard(), &page);

    GiveTexture(page);
    EXPECT_EQ(pages.NextOffCard(), &page) << "a page whose texture lacks its rows yet";
    PutOnCard(page);
    EXPECT_EQ(pages.NextOffCard(), &other);
    PutOnCard(other);
    EXPECT_EQ(pages.NextOffCard(), nullptr);
}

// As the store comes back from a stage, it asks in one frame for the pages that the stage's took the place of, while
// the stage's, drawn in the frame before, are still on the card. The threads read them only once the next frame has let
// the stage's go, so that both are never held at once; and where no frame comes, a moment later all the same.
TEST_F(AtlasPagesTest, APageReadBeforeIsReadAgainOnlyOnceAFrameHasMadeRoomForIt) {
    CountingAssets assets;
    for (const char* path : {"atlases/Store.png", "atlases/Stage.png"}) assets.Add(path, m_Assets.Read(PagePath));
    constexpr std::size_t Quarter = Side * Side * sizeof(std::uint32_t) / 4;
    AtlasPages pages(assets, Quarter);
    ShowStageInStoresPlace(pages);

    const auto asked = std::chrono::steady_clock::now();
    pages.Prepare("atlases/Store.png", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int reads = assets.reads;
    if (std::chrono::steady_clock::now() - asked < AtlasPages::LongestWaitForRoom)
        EXPECT_EQ(reads, 2) << "read while the stage's page is held";
    pages.BeginFrame();
    EXPECT_FALSE(pages.IsAsked("atlases/Stage.png"));
    PutOnCard(pages.Await("atlases/Store.png", 1));
    EXPECT_EQ(assets.reads, 3);

    pages.BeginFrame();
    pages.Prepare("atlases/Stage.png", 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (assets.reads < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(assets.reads, 4) << "read without a frame to make room";
}

// A screen that waits hidden behind one that stands still asks for a page that does not fit beside the other's, and
// no frame draws: those that draw nothing make no room, and it is read a moment later all the same, rather than never.
TEST_F(AtlasPagesTest, ALevelWaitingForRoomIsReadAMomentLaterWhereTheFramesDrawNothing) {
    CountingAssets assets;
    for (const char* path : {"atlases/Store.png", "atlases/Stage.png"}) assets.Add(path, m_Assets.Read(PagePath));
    constexpr std::size_t Quarter = Side * Side * sizeof(std::uint32_t) / 4;
    constexpr std::chrono::milliseconds Wait{20};
    AtlasPages pages(assets, Quarter, Wait);
    ShowStageInStoresPlace(pages);

    pages.Prepare("atlases/Store.png", 1);
    // Frames at ten times the rate of the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (assets.reads < 3 && std::chrono::steady_clock::now() < deadline) {
        pages.FrameDrawsNothing();
        std::this_thread::sleep_for(Wait / 10);
    }
    EXPECT_EQ(assets.reads, 3);
    EXPECT_TRUE(pages.IsAsked("atlases/Stage.png")) << "no frame has drawn to let it go";
}

/// A store that comes back from a stage in a window, frame by frame, its pages read as many times as `ExpectReads`
/// says. No level that waits for room goes for want of a frame.
class StoresReturn {
public:
    using Clock = std::chrono::steady_clock;

    /// A page of the store for each PNG. The stage's pages, of the first, fill the allowance.
    StoresReturn(const std::vector<std::string>& pngs, int stagePages, std::size_t bytesKept)
        : m_Pages(m_Assets, bytesKept, std::chrono::minutes(10)) {
        for (const std::string& png : pngs) {
            store.push_back("atlases/Store" + std::to_string(store.size()) + ".png");
            m_Assets.Add(store.back(), png);
        }
        std::vector<std::string> stage;
        for (int page = 0; page < stagePages; ++page) {
            stage.push_back("atlases/Stage" + std::to_string(page) + ".png");
            m_Assets.Add(stage.back(), pngs.front());
        }
        m_Pages.GoToCard();
        for (const auto& screen : {store, stage}) {
            for (const std::string& path : screen) PutOnCard(m_Pages.Await(path, 0));
            m_Pages.BeginFrame();
        }
        EXPECT_FALSE(m_Pages.IsAsked(store[0]));
        m_ReadBefore = m_Assets.reads;
        Frame(stage);
    }

    /// A frame that draws those pages and asks for the store's.
    void Frame(const std::vector<std::string>& drawn) {
        for (const std::string& path : drawn) m_Pages.Held(path, 0);
        for (const std::string& path : store) m_Pages.Prepare(path, 0);
        m_Pages.BeginFrame();
    }

    /// A frame that draws nothing, as one that the store waits through once it shows.
    void FrameDrawingNothing() { m_Pages.FrameDrawsNothing(); }

    /// The next level to go on the card, as frames that draw nothing find it once it has come.
    Picture* ArrivedInFramesDrawingNothing() {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        Picture* arrived = nullptr;
        while (!(arrived = m_Pages.NextOffCard()) && Clock::now() < deadline) {
            m_Pages.FrameDrawsNothing();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return arrived;
    }

    /// Whether the store's pages have been read that many times since it came back.
    void ExpectReads(int expected, const char* what) {
        expected += m_ReadBefore;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (m_Assets.reads < expected && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(m_Assets.reads, expected) << what;
    }

    /// The store's page once it has come, as the card still lacks it.
    Picture* Arrived(int page) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!m_Pages.IsReady(store[page], 0) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return m_Pages.Held(store[page], 0);
    }

    std::vector<std::string> store;

private:
    CountingAssets m_Assets;
    AtlasPages m_Pages;
    int m_ReadBefore = 0;
};

// The store, come back, asks for more of its pages than the room left. Once the stage's have gone, the threads read
// those that fit, and the rest only as the card takes the copies of those read before them, one at a time where none
// fits: read all at once, their pixels lay here beside those copies, past the allowance, until the card had made them.
TEST_F(AtlasPagesTest, LevelsWaitingForRoomAreReadAsTheCardTakesThoseBeforeThem) {
    constexpr std::size_t Whole = Side * Side * sizeof(std::uint32_t);
    StoresReturn back(std::vector(3, m_Assets.Read(PagePath)), 3, 3 * Whole);
    back.ExpectReads(0, "while the stage's pages are held");
    back.Frame({});
    back.ExpectReads(1, "the one that fits once they have gone");
    ASSERT_TRUE(back.Arrived(0));
    PutOnCard(*back.Arrived(0));
    back.Frame({back.store[0]});
    back.ExpectReads(2, "the next, once the card has taken the first");
    ASSERT_TRUE(back.Arrived(1));
    back.Frame({back.store[0], back.store[1]});
    back.ExpectReads(2, "while the card has yet to take it");
    PutOnCard(*back.Arrived(1));
    back.FrameDrawingNothing();
    back.ExpectReads(3, "the last, which does not fit, once nothing is on its way, in a frame that draws nothing");
    const Picture* const last = back.ArrivedInFramesDrawingNothing();
    EXPECT_TRUE(last) << "taken, to go on the card, in a frame that draws nothing";
    EXPECT_EQ(last, back.Arrived(2));
}

// However much room there is, the levels that waited for it are read only a few MiB at a time, so that the pixels on
// their way, beside the copies that the card holds, keep the process near what the screen takes once it has come.
TEST_F(AtlasPagesTest, LevelsThatWaitedForRoomAreReadAFewAtATime) {
    // Pages of 2 MiB, each counted twice on its way: two at a time.
    constexpr int Width = 1024, Height = 512;
    static_assert(AtlasPages::BytesOnTheirWay / (2 * Width * Height * sizeof(std::uint32_t)) == 2);
    StoresReturn back(std::vector(4, BlankPng(Width, Height)), 10, 2 * AtlasPages::BytesOnTheirWay);
    back.Frame({});
    back.ExpectReads(2, "all of them fit, but two are on their way");
    for (int page = 0; page < 2; ++page) {
        ASSERT_TRUE(back.Arrived(page));
        PutOnCard(*back.Arrived(page));
    }
    back.Frame({back.store[0], back.store[1]});
    back.ExpectReads(4, "the other two, once the card has taken the first two");
}

// Of the levels that waited for room, the largest is read first, while the card holds the fewest of the others: its
// pixels and the card's copy of them stand together for a moment.
TEST_F(AtlasPagesTest, OfTheLevelsThatWaitedForRoomTheLargestIsReadFirst) {
    // 2 and 4 MiB, counted twice on their way: not both at once.
    const std::string small = BlankPng(1024, 512);
    StoresReturn back({small, BlankPng(1024, 1024)}, 10, 2 * AtlasPages::BytesOnTheirWay);
    back.Frame({});
    back.ExpectReads(1, "one of them");
    EXPECT_TRUE(back.Arrived(1)) << "the larger";
}

// As the store comes back from a stage, it asks for pages that the stage's took the place of. Once the frame after has
// drawn, the stage's pages that it did not draw go, all of them, rather than only as many as make room: those that
// fitted beside the store's lay on the card through the return and the rest at the store. A page that both draw stays.
TEST_F(AtlasPagesTest, AScreenThatComesBackHasThePagesOfTheOneItLeavesGoWhole) {
    MemoryAssets assets;
    const std::vector<std::string> stage = {"atlases/Stage.png", "atlases/StageToo.png", "atlases/StageThree.png"};
    for (const std::string& path : stage) assets.Add(path, m_Assets.Read(PagePath));
    for (const char* path : {"atlases/Store.png", "atlases/Shared.png"}) assets.Add(path, m_Assets.Read(PagePath));
    constexpr std::size_t Quarter = Side * Side * sizeof(std::uint32_t) / 4;
    AtlasPages pages(assets, 4 * Quarter);
    pages.GoToCard();
    PutOnCard(pages.Await("atlases/Store.png", 1));
    PutOnCard(pages.Await("atlases/Shared.png", 1));
    pages.BeginFrame();
    for (const std::string& path : stage) PutOnCard(pages.Await(path, 1));
    pages.Held("atlases/Shared.png", 1);
    pages.BeginFrame();
    ASSERT_FALSE(pages.IsAsked("atlases/Store.png"));

    // The frame that asks draws the stage still, and the one after draws only what the store waits for.
    for (const std::string& path : stage) pages.Held(path, 1);
    pages.Held("atlases/Shared.png", 1);
    for (const char* path : {"atlases/Store.png", "atlases/Shared.png"}) pages.Prepare(path, 1);
    pages.BeginFrame();
    for (const std::string& path : stage) EXPECT_TRUE(pages.IsAsked(path)) << path << ", drawn in the frame before";
    for (const char* path : {"atlases/Store.png", "atlases/Shared.png"}) pages.Prepare(path, 1);
    pages.BeginFrame();
    for (const std::string& path : stage) EXPECT_FALSE(pages.IsAsked(path)) << path;
    EXPECT_TRUE(pages.Held("atlases/Shared.png", 1));
    PutOnCard(pages.Await("atlases/Store.png", 1));
    EXPECT_EQ(pages.bytesHeld(), 2 * Quarter);
}

// A stage that opens in the place of the store asks for its pages read before, more than the room left, as the store
// does as it comes back, but those went whole at the return before. The store's pages that fit beside the stage's stay
// on the card through every stage, as through the first, so that no return reads all of them again.
TEST_F(AtlasPagesTest, TheStoresPagesThatFitBesideAStagesStayThroughEveryStage) {
    MemoryAssets assets;
    // As at stage 500, where the store takes 29 to 31 MiB of the 40 and a stage 13 to 15.
    std::vector<std::string> store = {"atlases/Shared.png"}, stage = {"atlases/Shared.png"};
    for (int page = 0; page < 6; ++page) store.push_back("atlases/Store" + std::to_string(page) + ".png");
    for (int page = 0; page < 3; ++page) stage.push_back("atlases/Stage" + std::to_string(page) + ".png");
    for (const std::string& path : store) assets.Add(path, m_Assets.Read(PagePath));
    for (const std::string& path : stage) assets.Add(path, m_Assets.Read(PagePath));
    constexpr std::size_t Quarter = Side * Side * sizeof(std::uint32_t) / 4;
    AtlasPages pages(assets, 9 * Quarter);
    pages.GoToCard();
    const auto draw = [&pages](const std::vector<std::string>& screen) {
        for (const std::string& path : screen) PutOnCard(pages.Await(path, 1));
        pages.BeginFrame();
    };
    // The frame that asks draws the screen before still, and the one after draws only what the one coming waits for.
    const auto open = [&](const std::vector<std::string>& before, const std::vector<std::string>& coming) {
        const int loads = pages.loadCount();
        for (const std::string& path : before) pages.Held(path, 1);
        for (const std::string& path : coming) pages.Prepare(path, 1);
        pages.BeginFrame();
        for (const std::string& path : coming) pages.Prepare(path, 1);
        pages.BeginFrame();
        draw(coming);
        draw(coming);
        return pages.loadCount() - loads;
    };
    draw(store);
    std::vector<int> returns;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(open(store, stage), 3) << "the stage's own pages";
        returns.push_back(open(stage, store));
    }
    // The store's 6 own pages, less those that stayed beside the stage's.
    EXPECT_THAT(returns, testing::Each(testing::Lt(6))) << "pages read at each return";
}

// In a window a level's copy on the card is made while its pixels are still held here, and these go once the card
// holds it whole. As the store comes back and has a whole page read for a dialog, that page takes its room twice over
// for a frame or two, and the stage's page drawn longest ago makes way for both before it comes, rather than lie beside
// them on the card meanwhile.
TEST_F(AtlasPagesTest, ALevelGoingToTheCardCountsTwiceUntilTheCardHoldsItWhole) {
    HeldAssets assets;
    for (const char* path : {"atlases/Dialog.png", "atlases/Stage.png"}) assets.Add(path, m_Assets.Read(PagePath));
    assets.LetThrough();
    constexpr std::size_t Whole = Side * Side * sizeof(std::uint32_t), Quarter = Whole / 4;
    AtlasPages pages(assets, Whole + 2 * Quarter);
    pages.GoToCard();
    PutOnCard(pages.Await("atlases/Dialog.png", 1));
    PutOnCard(pages.Await("atlases/Stage.png", 1));
    pages.BeginFrame();
    assets.Hold();
    pages.Held("atlases/Dialog.png", 1);
    pages.Prepare("atlases/Dialog.png", 0);
    pages.BeginFrame();
    EXPECT_FALSE(pages.Held("atlases/Stage.png", 1));
    EXPECT_TRUE(pages.Held("atlases/Dialog.png", 1)) << "drawn in the frame before";

    // Once the card holds the whole page, it counts once, and the half page keeps its room beside it.
    assets.LetThrough();
    PutOnCard(pages.Await("atlases/Dialog.png", 0));
    pages.BeginFrame();
    EXPECT_EQ(pages.bytesHeld(), Whole + Quarter);
}

// The store draws its customers' page at half size, on the card since it opened. When a sprite of it is drawn finer for
// long enough, the whole page is read, and once it has come, the half page still draws it until the card holds the
// whole one, which goes there in parts, a frame's allowance at a time, rather than make the frame that it came in long.
TEST_F(AtlasPagesTest, ALevelThatHasComeIsDrawnOnlyOnceTheCardHoldsItAndTheOneThereStandsInMeanwhile) {
    SdlFonts fonts;
    FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
    planner.DrawFromCard({.pixelsAFrame = 2 * Side});
    AtlasPages& pages = planner.pages();
    PutOnCard(pages.Await(PagePath, 1));
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const DrawList list = AtPageSize(sprite);
    const auto plan = [&] { return planner.Plan(list, 1080, 1920).back(); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pages.Held(PagePath, 0) && std::chrono::steady_clock::now() < deadline) plan();
    ASSERT_TRUE(pages.Held(PagePath, 0));

    // Two rows of the whole page a frame, and its texture in a frame of its own.
    CardBudget budget(2 * Side);
    std::vector<std::size_t> spent;
    ScreenQuad quad = plan();
    for (int frame = 0; frame < 10 && quad.picture->bitmap.width != Side; ++frame) {
        EXPECT_TRUE(planner.standsIn());
        EXPECT_TRUE(planner.isWhole());
        EXPECT_EQ(quad.picture->bitmap.width, Side / 2) << "the half page, which the card holds";
        EXPECT_EQ(quad.source, (Rect{0, 0, Side / 2.0f, Side / 2.0f}));
        Picture* next = pages.NextOffCard();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->bitmap.width, Side);
        budget.PutOnCard(*next, GiveTexture, [](Picture&, int, int) {});
        spent.push_back(budget.spent());
        budget.BeginFrame();
        quad = plan();
    }
    EXPECT_EQ(spent, (std::vector<std::size_t>{Side * Side, 2 * Side, 2 * Side, 2 * Side, 2 * Side}));
    EXPECT_EQ(quad.picture->bitmap.width, Side);
    EXPECT_FALSE(planner.standsIn());
}

// A screen that has just opened draws pages that nothing on the card can stand in for. Those that fit in a frame's
// allowance go there as the frame is drawn; more wait, the frame unshown, while they go there a part a frame: the
// texture, then half of its rows, and the rest as it is drawn.
TEST_F(AtlasPagesTest, AFrameThatWouldPutMoreThanItsAllowanceOnTheCardWaitsWhileItGoesThere) {
    constexpr std::size_t Whole = Side * Side;
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const DrawList list = AtPageSize(sprite);
    for (const auto& [allowance, framesUnshown] : {std::pair{2 * Whole, 0}, std::pair{Whole / 2, 2}}) {
        SdlFonts fonts;
        FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
        planner.DrawFromCard({.pixelsAFrame = allowance});
        Picture& page = planner.pages().Await(PagePath, 0);
        CardBudget budget(allowance);
        int unshown = 0;
        for (; unshown < 10 && (planner.Plan(list, 1080, 1920), !planner.isWhole()); ++unshown) {
            budget.PutOnCard(*planner.pages().NextOffCard(), GiveTexture, [](Picture&, int, int) {});
            budget.BeginFrame();
        }
        EXPECT_EQ(unshown, framesUnshown) << allowance;
        EXPECT_EQ(planner.Plan(list, 1080, 1920).back().picture, &page) << allowance;
    }
}

// A screen that opens in a window waits hidden until the card holds enough of its pages that the frame which first
// shows it puts the rest there within its allowance: shown sooner, it would stand frozen while its frames were held for
// them. A level of the page that the card holds stands in meanwhile, so that the screen need not wait for the one it
// lacks.
TEST_F(AtlasPagesTest, AScreenWaitsHiddenUntilTheFrameThatFirstShowsItNeedNotBeHeld) {
    // At the window's usual size the sprite is drawn at half its size, from the page's first level, of 16 pixels.
    constexpr std::size_t Half = Side * Side / 4;
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const std::vector<const SpriteInfo*> sprites{&sprite};
    const DrawList list = AtPageSize(sprite);
    struct Case {
        const char* what;
        std::optional<std::size_t> allowance;
        bool holdsCoarserLevel;
        int framesHidden;
    };
    for (const auto& [what, allowance, holdsCoarserLevel, framesHidden] : {
             Case{"without a card", std::nullopt, false, 0},
             Case{"a page that fits in the frame", 2 * Half, false, 0},
             Case{"its texture alone, then half its rows", Half / 2, false, 2},
             Case{"a coarser level on the card", Half / 2, true, 0},
         }) {
        SdlFonts fonts;
        FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
        if (allowance) planner.DrawFromCard({.pixelsAFrame = *allowance});
        if (holdsCoarserLevel) PutOnCard(planner.pages().Await(PagePath, 2));
        planner.pages().Await(PagePath, 1);
        CardBudget budget(allowance.value_or(0));
        int hidden = 0;
        for (; hidden < 10 && !planner.AreReady(sprites); ++hidden) {
            budget.PutOnCard(*planner.pages().NextOffCard(), GiveTexture, [](Picture&, int, int) {});
            budget.BeginFrame();
        }
        EXPECT_EQ(hidden, framesHidden) << what;
        EXPECT_EQ(planner.TakeIsAwaited(), framesHidden > 0) << what;
        planner.Plan(list, 540, 960);
        EXPECT_TRUE(planner.isWhole()) << what << ": the first frame that shows it";
    }
}

// A plan charges what a frame puts on the card at the rates at which the budget of the frame that draws it charges it,
// a texture's making and its rows each at their own: a frame or a screen that the allowance pays for is drawn, and one
// that it falls a pixel short of waits. Charged a pixel for each, a frame at the window's rates was held for rows that
// it had the time for, and one at rates that charge making more drew what its budget could not pay for.
TEST_F(AtlasPagesTest, APlanChargesWhatGoesOnTheCardAsTheFramesBudgetDoes) {
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const std::vector<const SpriteInfo*> sprites{&sprite};
    const DrawList list = AtPageSize(sprite);
    struct Case {
        const char* what;
        CardCosts rates;
        bool hasTexture;
    };
    for (const auto& [what, rates, hasTexture] : {
             Case{"alike", {}, false},
             Case{"the window's", WindowRenderer::CardRates, false},
             Case{"the window's, its rows alone", WindowRenderer::CardRates, true},
             Case{"making dearer", {.madeQuarters = 8, .copiedQuarters = 4}, false},
         }) {
        for (const bool isShort : {false, true}) {
            SdlFonts fonts;
            FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
            // At the window's usual size, the page's first level.
            Picture& page = planner.pages().Await(PagePath, 1);
            if (hasTexture) GiveTexture(page);
            const std::size_t cost = CardBudget(0, rates).CostOfPutting(page);
            planner.DrawFromCard({.pixelsAFrame = cost - (isShort ? 1 : 0), .rates = rates});
            EXPECT_EQ(planner.AreReady(sprites), !isShort) << what << ", a cost of " << cost;
            planner.Plan(list, 540, 960);
            EXPECT_EQ(planner.isWhole(), !isShort) << what << ", a cost of " << cost;
        }
    }
}

// What a frame puts on the card beside what it draws: textures and the rows that they lack, the page asked for last
// first, until the frame's allowance is spent; a texture larger than the whole allowance is made alone.
TEST_F(AtlasPagesTest, AFramePutsOnTheCardNoMoreThanItsAllowance) {
    struct Case {
        const char* what;
        std::size_t allowance;
        std::size_t spentBefore;
        bool hasTexture;
        int rowsOnCard;
        std::size_t spent;
        int rowsAfter;
        bool isOnCard;
    };
    constexpr std::size_t Whole = Side * Side;
    for (const auto& [what, allowance, spentBefore, hasTexture, rowsOnCard, spent, rowsAfter, isOnCard] : {
             Case{"a page that fits", 2 * Whole, 0, false, 0, 2 * Whole, Side, true},
             Case{"its texture and then half its rows", Whole + Whole / 2, 0, false, 0, Whole + Whole / 2, Side / 2,
                  false},
             Case{"a texture larger than the allowance, made alone", Whole / 2, 0, false, 0, Whole, 0, false},
             Case{"no texture after something else", Whole / 2, 1, false, 0, 1, 0, false},
             Case{"the rows that it lacks", Whole, 0, true, Side - 2, 2 * Side, Side, true},
             Case{"as many rows as are left", 3 * Side + 1, Side, true, 0, 3 * Side, 2, false},
             Case{"no row once it is spent", Whole, Whole, true, 0, Whole, 0, false},
         }) {
        CardBudget budget(allowance);
        budget.Spend(spentBefore);
        Picture picture{.bitmap = Bitmap(Side, Side), .keepsPixels = false};
        if (hasTexture) GiveTexture(picture), picture.firstStaleRow = rowsOnCard;
        int filledTo = rowsOnCard;
        const bool done = budget.PutOnCard(picture, GiveTexture, [&](Picture&, int first, int end) {
            EXPECT_EQ(first, filledTo) << what;
            filledTo = end;
        });
        EXPECT_EQ(budget.spent(), spent) << what;
        EXPECT_EQ(filledTo, rowsAfter) << what;
        EXPECT_EQ(done, isOnCard) << what;
        EXPECT_EQ(picture.isOnCard(), isOnCard) << what;
        EXPECT_EQ(picture.bitmap.pixels.empty(), isOnCard) << what << ": its pixels go once the card holds it all";
    }
}

// A frame that has spent most of its time, on a long present, puts on the card only what the rest of its time pays
// for, and a texture larger than its allowance waits for a frame with time for the whole of it; after frames in a row
// with no time for what waits, each puts a part of its allowance there all the same, so that a busy machine still
// shows the screen.
TEST_F(AtlasPagesTest, AFrameShortOfTimePutsOnTheCardOnlyWhatItsTimePaysFor) {
    constexpr std::size_t Whole = Side * Side;
    struct Case {
        const char* what;
        std::size_t allowance;
        bool hasTexture;
        std::size_t spare;
        std::size_t spent;
        int rowsAfter;
    };
    for (const auto& [what, allowance, hasTexture, spare, spent, rowsAfter] : {
             Case{"no time: nothing", 2 * Whole, false, 0, 0, 0},
             Case{"time for its texture and some rows", 2 * Whole, false, Whole + 4 * Side, Whole + 4 * Side, 4},
             Case{"rows as far as the time goes", Whole, true, 3 * Side, 3 * Side, 3},
             Case{"a large texture, time for it", Whole / 2, false, Whole, Whole, 0},
             Case{"a large texture, time for half", Whole / 2, false, Whole / 2, 0, 0},
             Case{"the allowance, with time for more", Whole / 2, true, 4 * Whole, Whole / 2, Side / 2},
         }) {
        CardBudget budget(allowance);
        budget.SetSpare(spare);
        Picture picture{.bitmap = Bitmap(Side, Side), .keepsPixels = false};
        if (hasTexture) GiveTexture(picture);
        int filledTo = 0;
        budget.PutOnCard(picture, GiveTexture, [&](Picture&, int, int end) { filledTo = end; });
        EXPECT_EQ(budget.spent(), spent) << what;
        EXPECT_EQ(picture.texture != nullptr, hasTexture || spent > 0) << what;
        EXPECT_EQ(filledTo, rowsAfter) << what;
    }

    // What a frame may draw of the pages that the card lacks is the same.
    {
        CardBudget budget(Whole);
        budget.SetSpare(Side);
        EXPECT_TRUE(budget.Affords(Side));
        EXPECT_FALSE(budget.Affords(Side + 1));
    }

    CardBudget budget(Whole / 2);
    Picture picture{.bitmap = Bitmap(Side, Side), .keepsPixels = false};
    int frames = 0;
    for (; frames < 20 && !picture.texture; ++frames) {
        budget.SetSpare(Side);
        budget.PutOnCard(picture, GiveTexture, [](Picture&, int, int) {});
        budget.BeginFrame();
    }
    EXPECT_EQ(frames, CardBudget::FramesShortOfTime + 1) << "the frames short of time, and the one that makes it";
    for (frames = 0; frames < 20 && !picture.isOnCard(); ++frames) {
        budget.SetSpare(0);
        EXPECT_FALSE(budget.Affords(Whole / 2 / CardBudget::PartPutAllTheSame + 1));
        budget.PutOnCard(picture, GiveTexture, [](Picture&, int, int) {});
        EXPECT_LE(budget.spent(), Whole / 2 / CardBudget::PartPutAllTheSame);
        budget.BeginFrame();
    }
    // A part of the whole frame's worth a frame, where the whole of it ran a frame with no time left over by as much.
    EXPECT_EQ(frames, 2 * int(CardBudget::PartPutAllTheSame)) << "since the frames are still short of time";

    // A frame with time for what waits ends the wait: the next without it waits again.
    Picture next{.bitmap = Bitmap(Side, Side), .keepsPixels = false};
    budget.PutOnCard(next, GiveTexture, [](Picture&, int, int) {});
    budget.BeginFrame();
    ASSERT_TRUE(next.texture);
    budget.SetSpare(0);
    EXPECT_FALSE(budget.PutOnCard(next, GiveTexture, [](Picture&, int, int) {}));
    EXPECT_EQ(budget.spent(), 0U);
}

// On a machine too busy for any frame to have time, a screen held for its pages gets them all the same, at the window's
// rates in a few frames: the frames short of time, then for each page its texture alone and a part of a whole frame's
// worth of rows a frame. No frame puts more than that part, or a texture larger than it made alone. A frame with time
// left for less than a page's texture is short of time as one with none.
TEST_F(AtlasPagesTest, AScreenHeldOnAMachineTooBusyForAnyFrameToHaveTimeGetsItsPagesWithinAFewFrames) {
    constexpr std::size_t Whole = WindowRenderer::PixelsOnCardAFrame;
    constexpr std::size_t Part = Whole / CardBudget::PartPutAllTheSame;
    constexpr int Waited = CardBudget::FramesShortOfTime;
    struct Case {
        const char* what;
        int width;
        int height;
        int pages;
        std::size_t spare;
        int frames;
    };
    for (const auto& [what, width, height, pages, spare, frames] : {
             // 625 rows of 2048 a frame, a row's copy charged three quarters of its pixels: two frames for its 1024.
             Case{"a page of 2 Mpx", 2048, 1024, 1, 0, Waited + 1 + 2},
             Case{"a page of 2 Mpx, 3 ms left a frame", 2048, 1024, 1,
                  WindowRenderer::PixelsPaidFor(std::chrono::milliseconds{3}), Waited + 1 + 2},
             // 1251 rows of 1024 a frame: a page's rows in one, whose rest leaves no room for the next one's texture.
             Case{"four pages of 1 Mpx", 1024, 1024, 4, 0, Waited + 4 * 2},
             Case{"a page larger than a whole frame's worth", 1024, 4096, 1, 0, Waited + 1 + 4},
             // Their 2.1 Mpx in all, textures and rows, at the part a frame.
             Case{"four pages within the part", 512, 512, 4, 0, Waited + 3},
         }) {
        CardBudget budget(Whole, WindowRenderer::CardRates);
        std::vector<Picture> waiting;
        for (int page = 0; page < pages; ++page)
            waiting.push_back(Picture{.bitmap = Bitmap(width, height), .keepsPixels = false});
        const std::size_t most = std::max({Part, spare, budget.CostOfMaking(std::size_t(width) * std::size_t(height))});
        int frame = 0;
        for (; frame < 100 && !std::ranges::all_of(waiting, &Picture::isOnCard); ++frame) {
            budget.SetSpare(spare);
            for (Picture& page : waiting)
                if (!page.isOnCard() && !budget.PutOnCard(page, GiveTexture, [](Picture&, int, int) {})) break;
            EXPECT_LE(budget.spent(), most) << what << ", frame " << frame;
            budget.BeginFrame();
        }
        EXPECT_EQ(frame, frames) << what;
    }
}

// A frame with nothing that waits, as a page is still being read, and no time either, does not end the wait: the
// next page to come, on a machine still too busy, goes on the card at once as the one before did.
TEST_F(AtlasPagesTest, AFrameWithNothingWaitingAndNoTimeDoesNotEndTheWait) {
    CardBudget budget(WindowRenderer::PixelsOnCardAFrame);
    Picture first{.bitmap = Bitmap(1024, 1024), .keepsPixels = false};
    for (int frame = 0; frame < 100 && !first.isOnCard(); ++frame) {
        budget.SetSpare(0);
        budget.PutOnCard(first, GiveTexture, [](Picture&, int, int) {});
        budget.BeginFrame();
    }
    ASSERT_TRUE(first.isOnCard());
    budget.SetSpare(0);
    budget.BeginFrame();
    Picture next{.bitmap = Bitmap(1024, 1024), .keepsPixels = false};
    budget.SetSpare(0);
    budget.PutOnCard(next, GiveTexture, [](Picture&, int, int) {});
    EXPECT_TRUE(next.texture) << "the frames short of time had come before";
}

// A banner drawn in nine slices finer than the rest of its page stands still: its own level is read within a few
// frames, since a screen at rest draws five a second, where a sprite that grows for a moment waits thirty.
TEST_F(AtlasPagesTest, AFinerLevelIsReadSoonForASpriteThatStandsStill) {
    const SpriteInfo sprite{.page = PagePath, .rect = {0, 0, Side, Side}, .size = {Side, Side}};
    const auto drawnAt = [&](float size, float x) {
        const Rect area{x, 0, size, size};
        return DrawList{.items = {{QuadShape{&sprite, sprite.rect, area}, {}, Color::White(), ScreenRect}}};
    };
    struct Case {
        const char* what;
        bool moves;
        int frames;
        bool isRead;
    };
    for (const auto& [what, moves, frames, isRead] :
         {Case{"still, two frames", false, 2, false}, Case{"still, three frames", false, 3, true},
          Case{"moving", true, 29, false}}) {
        SdlFonts fonts;
        FramePlanner planner(m_Assets, fonts, MissingPages::StandIn);
        planner.pages().Await(PagePath, 1);
        for (int frame = 0; frame < frames; ++frame) {
            planner.Plan(drawnAt(Side, moves ? float(frame) : 0), 1080, 1920);
            EXPECT_TRUE(planner.standsIn()) << what;
        }
        EXPECT_EQ(planner.pages().loadCount(), isRead ? 2 : 1) << what;
    }
}

} // namespace
} // namespace Platform
