#include "platform/Sdl/FrameDamage.h"
#include "platform/Sdl/AtlasPages.h"
#include "platform/Sdl/FrameOverlay.h"
#include "platform/Sdl/FrameUnderlay.h"
#include "platform/Sdl/QuadBatches.h"
#include "tests/support/PngBytes.h"

#include "engine/Scene/Node.h"
#include "engine/Services/SpriteCatalog.h"

#include "platform/Headless/MemoryAssets.h"
#include "platform/Sdl/Rasteriser.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace Platform {
namespace {

using namespace Engine;

constexpr int Width = 108, Height = 192;
constexpr Rect WholeScreen{0, 0, ScreenSize.x, ScreenSize.y};

DrawItem Fill(Rect area, Color color, Affine transform = {}, Rect clip = WholeScreen) {
    return {QuadShape{.area = area}, transform, color, clip};
}

/// A scene of overlapping, translucent and turned rectangles.
DrawList Scene() {
    DrawList list{.background = Color::FromRgb(0x203040)};
    for (int index = 0; index < 12; ++index) {
        const float at = float(index) * 80;
        list.items.push_back(Fill({at, at * 1.5f, 200, 160}, Color{0.9f, 0.2f + 0.05f * float(index), 0.4f, 0.6f}));
    }
    list.items.push_back(Fill({-60, -40, 120, 80}, Color::White(), Affine::From({540, 960}, 30, {1, 1})));
    list.items.push_back(Fill({100, 1500, 600, 300}, Color{0.1f, 0.8f, 0.3f, 1}, {}, {0, 1400, 540, 500}));
    return list;
}

class FrameDamageTest : public testing::Test {
protected:
    /// Draws the list over the last frame in the areas that the damage gives, as the window does.
    const std::vector<PixelRect>& DrawOver(const DrawList& list) {
        const std::vector<ScreenQuad>& quads = m_Planner.Plan(list, Width, Height);
        const std::vector<PixelRect>& areas = m_Damage.Compare(list, quads, Width, Height);
        for (const PixelRect& area : areas) {
            for (ScreenQuad quad : quads) {
                quad.clip = Intersection(quad.clip, area);
                if (!IsEmpty(quad.clip)) Rasterise(quad, m_Kept);
            }
        }
        return areas;
    }

    Bitmap Whole(const DrawList& list) {
        Bitmap frame(Width, Height);
        for (const ScreenQuad& quad : m_Planner.Plan(list, Width, Height)) Rasterise(quad, frame);
        return frame;
    }

    MemoryAssets m_Assets;
    SdlFonts m_Fonts;
    FramePlanner m_Planner{m_Assets, m_Fonts, MissingPages::Wait};
    FrameDamage m_Damage;
    Bitmap m_Kept{Width, Height};
};

TEST_F(FrameDamageTest, DrawingTheDamageOverTheLastFrameGivesTheNewFrame) {
    using Change = std::function<void(DrawList&)>;
    const std::pair<const char*, Change> changes[] = {
        {"one moved", [](DrawList& list) { list.items[3].transform.tx += 70; }},
        {"one recoloured", [](DrawList& list) { list.items[5].color.a = 0.2f; }},
        {"one put in", [](DrawList& list) { list.items.insert(list.items.begin() + 4, Fill({0, 0, 50, 50}, {})); }},
        {"one taken out", [](DrawList& list) { list.items.erase(list.items.begin() + 6); }},
        {"the turned one turned further",
         [](DrawList& list) { list.items[12].transform = Affine::From({540, 960}, 75, {1.5f, 1}); }},
        {"a clip widened", [](DrawList& list) { list.items[13].clip = WholeScreen; }},
        {"every one moved",
         [](DrawList& list) {
             for (DrawItem& item : list.items) item.transform.ty -= 130;
         }},
        {"the front and the back swapped", [](DrawList& list) { std::swap(list.items.front(), list.items.back()); }},
        {"two overlapping ones swapped", [](DrawList& list) { std::swap(list.items[2], list.items[3]); }},
        {"one put in and the first and the last changed",
         [](DrawList& list) {
             list.items.insert(list.items.begin() + 6, Fill({300, 700, 60, 60}, Color::White()));
             list.items.front().color.r = 0.1f;
             list.items.back().transform.tx -= 40;
         }},
        {"one moved to the front",
         [](DrawList& list) { std::rotate(list.items.begin() + 4, list.items.begin() + 5, list.items.end()); }},
    };
    for (const auto& [name, change] : changes) {
        m_Damage.Forget();
        DrawList list = Scene();
        DrawOver(list);
        change(list);
        const std::vector<PixelRect> areas = DrawOver(list);
        EXPECT_FALSE(areas.empty()) << name;
        EXPECT_LE(areas.size(), FrameDamage::MostAreas) << name;
        for (std::size_t one = 0; one < areas.size(); ++one)
            for (std::size_t other = one + 1; other < areas.size(); ++other)
                EXPECT_TRUE(IsEmpty(Intersection(areas[one], areas[other]))) << name << ": areas overlap";
        EXPECT_TRUE(m_Kept.pixels == Whole(list).pixels) << name;
    }
}

TEST_F(FrameDamageTest, OnlyWhatChangedIsDrawnAgain) {
    DrawList list = Scene();
    EXPECT_THAT(DrawOver(list), testing::ElementsAre(PixelRect{0, 0, Width, Height}));
    EXPECT_THAT(DrawOver(list), testing::IsEmpty());

    // A small square put in near the front, beside the large ones after it.
    list.items.insert(list.items.end() - 2, Fill({500, 900, 40, 40}, Color::White()));
    const std::vector<PixelRect> areas = DrawOver(list);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_LE(areas[0].width * areas[0].height, 8 * 8);
}

TEST_F(FrameDamageTest, AnItemPutInAmongOthersThatChangeLeavesTheRestAlone) {
    DrawList list{.background = Color::FromRgb(0x102030)};
    for (int index = 0; index < 40; ++index)
        list.items.push_back(Fill({float(index % 8) * 130, float(index / 8) * 380, 20, 20}, Color::White()));
    DrawOver(list);
    // As when a customer walks in: one more item in the middle, and the first and the last move a little.
    list.items.insert(list.items.begin() + 20, Fill({500, 900, 40, 40}, Color::White()));
    list.items.front().transform.tx += 10;
    list.items.back().transform.tx += 10;
    long covered = 0;
    for (const PixelRect& area : DrawOver(list)) covered += long{area.width} * area.height;
    EXPECT_LE(covered, 3 * 8 * 8);
    EXPECT_TRUE(m_Kept.pixels == Whole(list).pixels);
}

TEST_F(FrameDamageTest, ManySmallChangesStayWithinTheMostAreas) {
    DrawList list{.background = Color::FromRgb(0x102030)};
    for (int index = 0; index < 80; ++index)
        list.items.push_back(Fill({float(index % 9) * 120, float(index / 9) * 200, 10, 10}, Color::White()));
    DrawOver(list);
    for (DrawItem& item : list.items) item.transform.tx += 30;
    const std::vector<PixelRect> areas = DrawOver(list);
    EXPECT_LE(areas.size(), FrameDamage::MostAreas);
    EXPECT_TRUE(m_Kept.pixels == Whole(list).pixels);
}

TEST_F(FrameDamageTest, ANewBackgroundOrSizeOrALostFrameIsDrawnWhole) {
    const PixelRect whole{0, 0, Width, Height};
    DrawList list = Scene();
    DrawOver(list);
    list.background = Color::White();
    EXPECT_THAT(DrawOver(list), testing::ElementsAre(whole));
    m_Damage.Forget();
    EXPECT_THAT(DrawOver(list), testing::ElementsAre(whole));
    const std::vector<ScreenQuad>& quads = m_Planner.Plan(list, Width * 2, Height);
    EXPECT_THAT(m_Damage.Compare(list, quads, Width * 2, Height),
                testing::ElementsAre(PixelRect{0, 0, Width * 2, Height}));
}

TEST_F(FrameDamageTest, WhatChangesUnderAnOpaqueItemThatStaysIsNotDrawnAgain) {
    // A card that walks to and fro under a panel, as a customer of the store under a page that covers it.
    const auto scene = [](float walked, Color panel) {
        DrawList list{.background = Color::FromRgb(0x203040)};
        list.items.push_back(Fill({0, 0, 1080, 1920}, Color{0.2f, 0.3f, 0.4f, 0.5f}));
        list.items.push_back(Fill({300 + walked, 700, 120, 160}, Color{0.9f, 0.4f, 0.2f, 0.8f}));
        list.items.push_back(Fill({100, 400, 880, 1000}, panel));
        list.items.push_back(Fill({500, 1000, 80, 80}, Color::White()));
        return list;
    };
    const Color opaque{0.8f, 0.8f, 0.7f, 1}, seeThrough{0.8f, 0.8f, 0.7f, 0.9f};
    struct Case {
        const char* name;
        DrawList after;
        bool isDrawn;
    };
    DrawList inFront = scene(60, opaque);
    std::swap(inFront.items[1], inFront.items[2]);
    DrawList panelMoved = scene(60, opaque);
    panelMoved.items[2].transform.tx += 30;
    DrawList above = scene(0, opaque);
    above.items[3].transform.ty += 40;
    const Case cases[] = {
        {"under an opaque panel", scene(60, opaque), false},
        {"under a panel that lets it show through", scene(60, seeThrough), true},
        {"partly out from under the panel", scene(-250, opaque), true},
        {"over the panel", inFront, true},
        {"under a panel that moves", panelMoved, true},
        {"nothing beneath, a square over the panel", above, true},
    };
    for (const auto& [name, after, isDrawn] : cases) {
        m_Damage.Forget();
        DrawOver(scene(0, after.items[2].color));
        const std::vector<PixelRect> areas = DrawOver(after);
        EXPECT_EQ(!areas.empty(), isDrawn) << name;
        EXPECT_TRUE(m_Kept.pixels == Whole(after).pixels) << name;
    }
    // The square over the panel alone is drawn again, not the card beneath it.
    m_Damage.Forget();
    DrawOver(scene(0, opaque));
    DrawList both = scene(60, opaque);
    both.items[3].transform.ty += 40;
    long covered = 0;
    for (const PixelRect& area : DrawOver(both)) covered += long{area.width} * area.height;
    EXPECT_LE(covered, 2 * 12 * 12);
    EXPECT_TRUE(m_Kept.pixels == Whole(both).pixels);
}

/// A page whose left half is opaque within a see-through margin and whose right half lets a little through.
std::string PanelPage() {
    return PngBytes(64, 64, [](int x, int y) {
        const bool isOpaque = x >= 4 && x < 28 && y >= 4 && y < 60;
        const std::uint32_t alpha = isOpaque ? 0xff : x < 32 ? 0x50 : 0xd0;
        return alpha << 24 | std::uint32_t(x * 4) << 8 | std::uint32_t(y * 4);
    });
}

/// Within three levels in every channel: a picture's texels are stepped from the left of each area, so an area drawn
/// again may round a little differently from the frame drawn whole. A pixel left from another frame differs far more.
bool IsAlike(const Bitmap& kept, const Bitmap& whole) {
    return std::ranges::equal(kept.pixels, whole.pixels, [](std::uint32_t one, std::uint32_t other) {
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int(one >> shift & 0xff) - int(other >> shift & 0xff)) > 3) return false;
        return true;
    });
}

/// Plays two thousand frames of opaque panels and pictures that stand, move, fade, turn, are tinted, clipped, drawn
/// from another picture or swap places with what they cover, in the same frame as what lies beneath them changes or in
/// the frames after it. Every other hundred frames, only the upper half of them changes, over a lower half that stands
/// still, as a dialog's over a stage. Each is drawn over the last by `drawOver`, which keeps it in `kept`, and must be
/// the frame drawn whole.
/// With `isLarge`, the pictures are shown ten times their pages' size and grow and shrink, so that they are drawn from
/// one level of their page and then another. With `isStillAbove`, the upper half stands still over the lower half
/// instead, as a dialog's panels over its rays.
void PlayPanels(MemoryAssets& assets, const std::function<void(const DrawList&)>& drawOver,
                const std::function<Bitmap(const DrawList&)>& whole, const Bitmap& kept, bool isLarge = false,
                bool isStillAbove = false) {
    assets.Add("atlases/Panels.png", PanelPage());
    const Vec2 size = isLarge ? Vec2{320, 640} : Vec2{32, 64};
    const SpriteInfo opaque{.page = "atlases/Panels.png", .rect = {0, 0, 32, 64}, .size = size};
    const SpriteInfo faint{.page = "atlases/Panels.png", .rect = {32, 0, 32, 64}, .size = size};
    std::mt19937 random(7);
    const auto pick = [&random](int most) { return std::uniform_int_distribution<int>(0, most - 1)(random); };
    DrawList list{.background = Color::FromRgb(0x203040)};
    for (int index = 0; index < 12; ++index) {
        const float at = float(index % 3) * 200;
        const Rect area = index % 2 == 0 ? Rect{at, at * 1.8f, 600, 800} : Rect{at + 150, at * 1.8f + 200, 200, 250};
        list.items.push_back(Fill(area, Color{0.3f, 0.1f * float(index), 0.6f, 1}));
        const SpriteInfo* sprite = index % 4 == 1 ? nullptr : index % 4 == 2 ? &faint : &opaque;
        if (sprite) list.items.back().shape = QuadShape{sprite, sprite->rect, area};
    }
    drawOver(list);
    for (int frame = 0; frame < 2000; ++frame) {
        const int still = frame / 100 % 2 == 0 ? 0 : int(list.items.size()) / 2;
        const int stillBeneath = isStillAbove ? 0 : still, stillAbove = isStillAbove ? still : 0;
        const auto pickItem = [&] {
            return std::size_t(stillBeneath + pick(int(list.items.size()) - stillBeneath - stillAbove));
        };
        for (int changes = pick(3); changes-- > 0;) {
            DrawItem& item = list.items[pickItem()];
            auto& shape = std::get<QuadShape>(item.shape);
            switch (pick(7)) {
            case 0: item.transform.tx += float(pick(200) - 100); break;
            case 1: item.color.a = pick(2) != 0 ? 1 : 0.1f * float(pick(10)); break;
            case 2: item.color.g = 0.1f * float(pick(10)); break;
            case 3:
                if (isLarge && pick(2) != 0) {
                    const float scale = std::exp2(-float(pick(4)) / 2);
                    item.transform = Affine::From(Vec2{540, 960} * (1 - scale), 0, {scale, scale});
                    break;
                }
                item.transform =
                    pick(2) != 0 ? Affine{} : Affine::From({540, 960}, float(pick(90)), {1, 1}) * item.transform;
                break;
            case 4: item.clip = pick(2) != 0 ? WholeScreen : Rect{float(pick(800)), float(pick(1500)), 400, 500}; break;
            case 5: {
                const SpriteInfo* sprites[] = {nullptr, &opaque, &faint};
                shape.sprite = sprites[pick(3)];
                shape.source = shape.sprite ? shape.sprite->rect : Rect{};
                break;
            }
            default: std::swap(item, list.items[pickItem()]); break;
            }
        }
        drawOver(list);
        ASSERT_TRUE(IsAlike(kept, whole(list))) << "frame " << frame;
    }
}

TEST_F(FrameDamageTest, FramesOfPanelsThatComeFadeAndMoveOverChangingItemsAreThoseDrawnWhole) {
    m_Damage.Forget();
    PlayPanels(
        m_Assets, [this](const DrawList& list) { DrawOver(list); },
        [this](const DrawList& list) { return Whole(list); }, m_Kept);
}

TEST(CoverTest, APictureCoversOnlyWhereEveryTexelThatFilteringTakesIsOpaque) {
    // A page with an opaque part in a transparent margin, one with a hole, and the first once its pixels have been let
    // go, with and without a note of where it was opaque.
    Picture whole, holed, letGo, unknown;
    whole.bitmap = Bitmap(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            whole.bitmap.row(y)[x] = x >= 4 && x < 37 && y >= 3 && y < 36 ? 0xff'80'60'40u : 0x40'20'10'08u;
    holed.bitmap = whole.bitmap;
    holed.bitmap.row(20)[20] = 0xfe'80'60'40u;
    for (Picture* after : {&letGo, &unknown}) {
        after->bitmap = whole.bitmap;
        after->keepsPixels = false;
    }
    letGo.bitmap.NoteOpaqueBlocks();
    for (Picture* after : {&letGo, &unknown}) after->PutOnCard();
    constexpr int Size = 120;
    const auto quad = [](Picture* picture, Rect source, Affine placement) {
        return ScreenQuad{picture, source, placement, Color::White(), {0, 0, Size, Size}};
    };
    const Affine placements[] = {{80, 0, 0, 80, 10, 10},
                                 {93.3f, 0, 0, 71.7f, 5.4f, 20.6f},
                                 {-90, 0, 0, 85, 110.5f, 3},
                                 {40, 0, 0, -60, 40.25f, 100.75f}};
    // Drawn over anything, the quad's pixels within the cover stay the same.
    const auto expectHides = [](const ScreenQuad& over, const PixelRect& cover) {
        Bitmap dark(Size, Size), light(Size, Size);
        std::ranges::fill(light.pixels, 0xff'ff'ff'ffu);
        for (Bitmap* beneath : {&dark, &light}) Rasterise(over, *beneath);
        for (int y = cover.y; y < cover.y + cover.height; ++y)
            for (int x = cover.x; x < cover.x + cover.width; ++x)
                ASSERT_EQ(dark.row(y)[x], light.row(y)[x]) << x << ", " << y;
    };
    for (const Affine& placement : placements) {
        for (const Rect source : {Rect{4, 3, 33, 33}, Rect{4.5f, 4.25f, 31, 31.5f}, Rect{6, 5.5f, 20, 28}}) {
            const ScreenQuad over = quad(&whole, source, placement);
            // The note of where a page was opaque goes by blocks, and may give less.
            const PixelRect cover = CoverOf(over), noted = CoverOf(quad(&letGo, source, placement));
            EXPECT_FALSE(IsEmpty(cover));
            EXPECT_FALSE(IsEmpty(noted));
            EXPECT_EQ(Intersection(cover, noted), noted);
            expectHides(over, cover);
        }
        // Over the margin, only the opaque blocks noted within it count.
        const Rect margin{2.5f, 1, 36, 37};
        EXPECT_TRUE(IsEmpty(CoverOf(quad(&whole, margin, placement))));
        const PixelRect noted = CoverOf(quad(&letGo, margin, placement));
        EXPECT_FALSE(IsEmpty(noted));
        expectHides(quad(&whole, margin, placement), noted);
        EXPECT_TRUE(IsEmpty(CoverOf(quad(&holed, {4, 4, 32, 32}, placement))));
        EXPECT_TRUE(IsEmpty(CoverOf(quad(&unknown, {4, 4, 32, 32}, placement))));
    }
    // A turned or translucent quad covers nothing, and a clip bounds what does.
    EXPECT_TRUE(IsEmpty(CoverOf(quad(&whole, {4, 4, 32, 32}, {60, 20, -20, 60, 30, 10}))));
    ScreenQuad faint = quad(&whole, {4, 4, 32, 32}, placements[0]);
    faint.color.a = 0.99f;
    EXPECT_TRUE(IsEmpty(CoverOf(faint)));
    ScreenQuad clipped = quad(&whole, {4, 4, 32, 32}, placements[0]);
    clipped.clip = {30, 30, 40, 40};
    EXPECT_EQ(CoverOf(clipped), (PixelRect{30, 30, 40, 40}));
}

constexpr int Still = 4;

/// A still stage that covers the screen a few times over, a dialog's turning rays and a panel over them, and a spark.
DrawList Dialog(float turn) {
    DrawList list{.background = Color::FromRgb(0x203040)};
    for (int index = 0; index < Still; ++index)
        list.items.push_back(Fill({0, float(index) * 100, 1080, 1700}, Color{0.3f, 0.1f * float(index), 0.5f, 0.7f}));
    list.items.push_back(
        Fill({-700, -700, 1400, 1400}, Color{1, 0.8f, 0.2f, 0.4f}, Affine::From({540, 960}, turn, {1, 1})));
    list.items.push_back(Fill({140, 700, 800, 500}, Color{0.9f, 0.9f, 0.8f, 1}));
    list.items.push_back(Fill({300 + turn, 1500, 30, 30}, Color::White()));
    return list;
}

/// Draws each frame as the window does: the underlay when it is to be drawn, and each area of the damage as a copy of
/// it with the quads above it.
class FrameUnderlayTest : public FrameDamageTest {
protected:
    const std::vector<PixelRect>& DrawOver(const DrawList& list) {
        const std::vector<ScreenQuad>& quads = m_Planner.Plan(list, Width, Height);
        return DrawOver(list, quads, quads);
    }

    /// The frame whose quads these are, drawn from `drawn`: the same quads, or ones that draw from other pictures.
    const std::vector<PixelRect>& DrawOver(const DrawList& list, const std::vector<ScreenQuad>& quads,
                                           const std::vector<ScreenQuad>& drawn) {
        const std::vector<PixelRect>& areas = m_Underlay.Compare(m_Damage, list, quads, Width, Height);
        DrawUnderlay(drawn);
        for (const PixelRect& area : areas) {
            if (m_Underlay.isKept()) Copy(m_Below, area, m_Kept);
            for (std::size_t index = m_Underlay.firstAbove(); index < drawn.size(); ++index) {
                ScreenQuad quad = drawn[index];
                quad.clip = Intersection(quad.clip, area);
                if (!IsEmpty(quad.clip)) Rasterise(quad, m_Kept);
            }
        }
        return areas;
    }

    /// Draws on the underlay what it is to hold: again where it let go of items, and over it what it takes in.
    void DrawUnderlay(const std::vector<ScreenQuad>& quads) {
        for (const PixelRect& area : m_Underlay.redrawn()) {
            for (std::size_t index = 0; index < m_Underlay.firstAbove(); ++index) {
                ScreenQuad quad = quads[index];
                quad.clip = Intersection(quad.clip, area);
                if (!IsEmpty(quad.clip)) Rasterise(quad, m_Below);
            }
        }
        if (!m_Underlay.mustDraw()) return;
        if (m_Underlay.firstToDraw() == 0) m_Below = Bitmap(Width, Height);
        for (std::size_t index = m_Underlay.firstToDraw(); index < m_Underlay.firstAbove(); ++index)
            Rasterise(quads[index], m_Below);
    }

    static void Copy(const Bitmap& from, const PixelRect& area, Bitmap& to) {
        for (int y = area.y; y < area.y + area.height; ++y)
            std::copy_n(from.row(y) + area.x, area.width, to.row(y) + area.x);
    }

    FrameUnderlay m_Underlay;
    Bitmap m_Below{Width, Height};
};

TEST_F(FrameUnderlayTest, FramesOverAKeptUnderlayAreThoseDrawnWholeAndNoneShowsWhatItHeldOnceThatChanges) {
    using Change = std::function<void(DrawList&)>;
    const auto none = [](DrawList&) {};
    const Change recolour = [](DrawList& list) { list.items[1].color.g = 0.9f; };
    const Change move = [recolour](DrawList& list) {
        recolour(list);
        list.items[Still - 1].transform.ty -= 200;
    };
    const Change close = [move](DrawList& list) {
        move(list);
        list.items.erase(list.items.begin() + Still);
    };
    const Change nudge = [close](DrawList& list) {
        close(list);
        list.items[2].transform.tx += 6;
    };
    struct Step {
        const char* name;
        Change change;
        int firstAbove; ///< The first item drawn over the underlay, or -1 without one.
    };
    const Step steps[] = {
        {"the first frame", none, -1},
        {"the rays turn", none, -1},
        {"the stage has stayed for two frames", none, Still},
        {"the underlay is kept", none, Still},
        {"a still item recoloured: what stayed below it is kept at once", recolour, 1},
        {"it stays so", recolour, 1},
        {"the items above it are worth taking in", recolour, Still},
        {"the last still item moved", move, Still - 1},
        {"it stays there", move, Still - 1},
        {"alone, it is not worth taking in", move, Still - 1},
        {"the rays gone", close, Still - 1},
        {"only the spark moves, over what the underlay keeps", close, Still - 1},
        {"a still item moved a little", nudge, 2},
    };
    float turn = 0;
    for (const auto& [name, change, firstAbove] : steps) {
        DrawList list = Dialog(turn += 7);
        change(list);
        DrawOver(list);
        const std::vector<ScreenQuad>& quads = m_Planner.Plan(list, Width, Height);
        EXPECT_EQ(m_Underlay.isKept() ? quads[m_Underlay.firstAbove()].item : -1, firstAbove) << name;
        EXPECT_TRUE(m_Kept.pixels == Whole(list).pixels) << name;
    }
}

TEST_F(FrameUnderlayTest, WhatChangesInTheUnderlayBeneathACoverIsNotShownOldOnceTheCoverMoves) {
    // A room held beneath a blind that goes up and down, and a picture on its wall behind a panel in front.
    const auto room = [](int frame, Color picture, float panelMoved) {
        DrawList list{.background = Color::FromRgb(0x203040)};
        list.items.push_back(Fill({0, 0, 1080, 1920}, Color{0.3f, 0.2f, 0.5f, 0.6f}));
        list.items.push_back(Fill({0, 0, 1080, 1920}, Color{0.5f, 0.3f, 0.2f, 0.7f}));
        list.items.push_back(Fill({400, 400, 100, 100}, picture));
        list.items.push_back(Fill({0, 1000 + float(frame) * 10, 1080, 500}, Color{0.2f, 0.2f, 0.6f, 0.5f}));
        list.items.push_back(Fill({300 + panelMoved, 300, 400, 400}, Color{0.8f, 0.8f, 0.7f, 1}));
        return list;
    };
    const Color before{0.9f, 0.1f, 0.1f, 1}, after{0.1f, 0.9f, 0.1f, 1};
    for (int frame = 0; frame < 4; ++frame) DrawOver(room(frame, before, 0));
    ASSERT_TRUE(m_Underlay.isKept());
    // The picture changes while nothing else does: no pixel shows it, and nothing is drawn.
    EXPECT_THAT(DrawOver(room(3, after, 0)), testing::IsEmpty());
    const DrawList moved = room(3, after, 500);
    DrawOver(moved);
    EXPECT_TRUE(m_Kept.pixels == Whole(moved).pixels);
}

/// A board under rays that turn: fills across the screen and a grid of tiles, which the underlay holds.
DrawList Board(float turn, int recoloured = -1) {
    DrawList list{.background = Color::FromRgb(0x203040)};
    for (int index = 0; index < 3; ++index)
        list.items.push_back(Fill({0, 0, 1080, 1920}, Color{0.2f, 0.1f * float(index), 0.4f, 0.6f}));
    for (int tile = 0; tile < 48; ++tile) {
        const Color colour = tile == recoloured ? Color{0.9f, 0.9f, 0.2f, 0.8f} : Color{0.3f, 0.6f, 0.9f, 0.8f};
        list.items.push_back(Fill({60 + float(tile % 8) * 120, 400 + float(tile / 8) * 140, 110, 110}, colour));
    }
    list.items.push_back(
        Fill({-700, -700, 1400, 1400}, Color{1, 0.8f, 0.2f, 0.4f}, Affine::From({540, 960}, turn, {1, 1})));
    return list;
}

TEST_F(FrameUnderlayTest, ATileThatItHeldChangedIsDrawnAgainOnlyWhereItAndTheTilesAfterItLay) {
    constexpr int Changed = 43;
    for (int frame = 0; frame < 4; ++frame) DrawOver(Board(float(frame) * 9));
    ASSERT_EQ(m_Underlay.heldItems(), 3 + 48);

    const DrawList changed = Board(40, Changed);
    DrawOver(changed);
    EXPECT_EQ(m_Underlay.heldItems(), 3 + Changed);
    EXPECT_FALSE(m_Underlay.mustDraw());
    long redrawn = 0;
    for (const PixelRect& area : m_Underlay.redrawn()) redrawn += AreaOf(area);
    // The last five tiles of the last row.
    EXPECT_GT(redrawn, 0);
    EXPECT_LT(redrawn, Width * Height / 20);
    EXPECT_TRUE(m_Kept.pixels == Whole(changed).pixels);

    // The tiles that it let go of are drawn over it, until another changes.
    for (int frame = 5; frame < 9; ++frame) {
        const DrawList list = Board(float(frame) * 9, Changed);
        DrawOver(list);
        EXPECT_TRUE(m_Kept.pixels == Whole(list).pixels) << "frame " << frame;
        EXPECT_TRUE(m_Underlay.redrawn().empty()) << "frame " << frame;
    }
    const DrawList again = Board(90, 2);
    DrawOver(again);
    EXPECT_EQ(m_Underlay.heldItems(), 3 + 2);
    EXPECT_TRUE(m_Kept.pixels == Whole(again).pixels);
}

/// A change to the tiles of a board under rays, from the tile at `TileChanged` on.
enum class TileChange { Recoloured, Moved, Faded, Removed, Swapped, Added };

constexpr int TileChanged = 41;

/// Tiles a little turned, at fractions of a pixel, each over the edge of the one before it, on translucent fills: the
/// underlay holds the fills and the tiles, and the rays over them turn.
DrawList TurnedBoard(float turn, std::optional<TileChange> change = {}) {
    using enum TileChange;
    DrawList list{.background = Color::FromRgb(0x203040)};
    for (int index = 0; index < 3; ++index)
        list.items.push_back(Fill({0, 0, 1080, 1920}, Color{0.2f, 0.1f * float(index), 0.4f, 0.6f}));
    for (int tile = 0; tile < 48; ++tile) {
        Vec2 centre{123.7f + float(tile % 8) * 118.6f, 463.3f + float(tile / 8) * 131.3f};
        Color colour{0.3f, 0.6f, 0.9f, 0.8f};
        if (tile == TileChanged && change == Recoloured) colour = Color{0.9f, 0.9f, 0.2f, 0.8f};
        if (tile == TileChanged && change == Faded) colour = colour * 0.3f;
        if (tile == TileChanged && change == Moved) centre += Vec2{37.3f, 23.9f};
        if (tile == TileChanged && change == Removed) continue;
        if (tile == TileChanged && change == Added)
            list.items.push_back(
                Fill({-40, -40, 80, 80}, Color{0.8f, 0.3f, 0.3f, 0.7f}, Affine::From(centre, 20, {1, 1})));
        list.items.push_back(Fill({-62.5f, -62.5f, 125, 125}, colour, Affine::From(centre, 3.5f, {1, 1})));
    }
    if (change == Swapped) std::swap(list.items[3 + TileChanged], list.items[3 + TileChanged + 1]);
    list.items.push_back(
        Fill({-700, -700, 1400, 1400}, Color{1, 0.8f, 0.2f, 0.4f}, Affine::From({540, 960}, turn, {1, 1})));
    return list;
}

TEST_F(FrameUnderlayTest, TilesThatItHeldThatChangeAreDrawnAgainWhereTheyAndThoseAfterThemLayAndNowhereElse) {
    using enum TileChange;
    const std::map<TileChange, std::string> changes{{Recoloured, "recoloured"}, {Moved, "moved"},
                                                    {Faded, "faded"},           {Removed, "removed"},
                                                    {Swapped, "swapped"},       {Added, "added before"}};
    for (const auto& [change, name] : changes) {
        m_Damage.Forget();
        m_Underlay.Forget();
        for (int frame = 0; frame < 4; ++frame) DrawOver(TurnedBoard(float(frame) * 9));
        ASSERT_EQ(m_Underlay.heldItems(), 3 + 48) << name;

        for (int frame = 4; frame < 9; ++frame) {
            const DrawList list = TurnedBoard(float(frame) * 9, change);
            DrawOver(list);
            // Each pixel of the tiles let go of, to the edges that they cover in part, is drawn again.
            ASSERT_TRUE(m_Kept.pixels == Whole(list).pixels) << name << ", frame " << frame;
            if (frame > 4) continue;
            EXPECT_EQ(m_Underlay.heldItems(), 3 + TileChanged) << name;
            long redrawn = 0;
            for (const PixelRect& area : m_Underlay.redrawn()) redrawn += AreaOf(area);
            // The last seven tiles of the last row, and no more than their bounds.
            EXPECT_GT(redrawn, 0) << name;
            EXPECT_LT(redrawn, Width * Height / 8) << name;
        }
    }
}

TEST_F(FrameUnderlayTest, NoUnderlayIsKeptWhereItWouldSaveLittleOrAfterTheFrameIsLost) {
    // Only the back fill lies under the rays: a copy of it would cost as much as the fill.
    DrawList bare = Dialog(0);
    bare.items.erase(bare.items.begin(), bare.items.begin() + Still);
    for (int frame = 0; frame < 4; ++frame) {
        bare.items[0].transform = Affine::From({540, 960}, float(frame) * 9, {1, 1});
        DrawOver(bare);
        EXPECT_FALSE(m_Underlay.isKept());
    }
    // The whole stage lies under the spark, but it is drawn again over so little that a copy of the screen's size
    // would not pay for itself.
    m_Damage.Forget();
    for (int frame = 0; frame < 4; ++frame) {
        DrawList spark = Dialog(float(frame) * 9);
        spark.items.erase(spark.items.begin() + Still, spark.items.end() - 1);
        DrawOver(spark);
        EXPECT_FALSE(m_Underlay.isKept());
        EXPECT_TRUE(m_Kept.pixels == Whole(spark).pixels);
    }
    for (int frame = 0; frame < 4; ++frame) DrawOver(Dialog(float(frame) * 9));
    ASSERT_TRUE(m_Underlay.isKept());
    m_Damage.Forget();
    m_Underlay.Forget();
    DrawOver(Dialog(40));
    EXPECT_FALSE(m_Underlay.isKept());
    EXPECT_TRUE(m_Kept.pixels == Whole(Dialog(40)).pixels);
}

TEST_F(FrameUnderlayTest, FramesOfPanelsThatComeFadeAndMoveAreThoseDrawnWholeOverAKeptUnderlay) {
    int partlyOverUnderlay = 0;
    PlayPanels(
        m_Assets,
        [this, &partlyOverUnderlay](const DrawList& list) {
            const std::vector<PixelRect>& areas = DrawOver(list);
            const bool isWhole = areas.size() == 1 && areas.front() == PixelRect{0, 0, Width, Height};
            if (m_Underlay.isKept() && !areas.empty() && !isWhole) ++partlyOverUnderlay;
        },
        [this](const DrawList& list) { return Whole(list); }, m_Kept);
    // Enough frames drew only some areas over a kept underlay for the play to have tried it.
    EXPECT_GT(partlyOverUnderlay, 100);
}

/// Draws each frame as the window does with an overlay too: in each area, the quads beneath the overlay over a copy of
/// the underlay, a blended copy of the overlay, the quads above that it does not hold, and every quad again where those
/// cross it.
class FrameOverlayTest : public FrameUnderlayTest {
protected:
    const std::vector<PixelRect>& DrawOver(const DrawList& list) {
        const std::vector<ScreenQuad>& quads = m_Planner.Plan(list, Width, Height);
        const std::vector<PixelRect>& areas = m_Underlay.Compare(m_Damage, list, quads, Width, Height);
        m_Overlay.Update(m_Damage, quads, areas, m_Underlay.heldItems(), Width, Height);
        DrawUnderlay(quads);
        if (m_Overlay.mustDraw()) {
            m_Above = Bitmap(Width, Height);
            for (std::size_t index = m_Overlay.firstQuad(); index < quads.size(); ++index)
                if (m_Overlay.holds(quads[index])) Rasterise(quads[index], m_Above);
        }
        if (m_Overlay.isUsed() && !areas.empty()) ++m_FramesOverOverlay;
        for (const PixelRect& area : areas) {
            if (!m_Overlay.isUsed()) {
                DrawBeneath(quads, area, quads.size());
                continue;
            }
            // Within the cover, the overlay alone shows: nothing is drawn beneath it.
            std::vector<PixelRect> beneath;
            if (IsEmpty(Intersection(area, m_Overlay.cover()))) {
                beneath.push_back(area);
            } else {
                AddDifference(area, m_Overlay.cover(), beneath);
                ++m_Covered;
            }
            for (const PixelRect& part : beneath) DrawBeneath(quads, part, m_Overlay.firstQuad());
            for (const PixelRect& part : m_Overlay.parts()) BlendCopy(m_Above, Intersection(area, part), m_Kept);
            DrawQuads(quads, area, m_Overlay.firstQuad(), quads.size(), true);
            for (const PixelRect& crossing : m_Overlay.crossings()) {
                const PixelRect part = Intersection(crossing, area);
                if (IsEmpty(part)) continue;
                ++m_Crossed;
                DrawBeneath(quads, part, quads.size());
            }
        }
        return areas;
    }

    void DrawBeneath(const std::vector<ScreenQuad>& quads, const PixelRect& area, std::size_t end) {
        if (m_Underlay.isKept()) Copy(m_Below, area, m_Kept);
        DrawQuads(quads, area, m_Underlay.firstAbove(), end, false);
    }

    void DrawQuads(const std::vector<ScreenQuad>& quads, const PixelRect& area, std::size_t first, std::size_t end,
                   bool isHeldLeftOut) {
        for (std::size_t index = first; index < end; ++index) {
            if (isHeldLeftOut && m_Overlay.holds(quads[index])) continue;
            ScreenQuad quad = quads[index];
            quad.clip = Intersection(quad.clip, area);
            if (!IsEmpty(quad.clip)) Rasterise(quad, m_Kept);
        }
    }

    /// Premultiplied colour over what is there, rounded as the card rounds it.
    static void BlendCopy(const Bitmap& from, const PixelRect& area, Bitmap& to) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                const std::uint32_t source = from.row(y)[x], alpha = source >> 24;
                std::uint32_t& pixel = to.row(y)[x];
                std::uint32_t blended = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const std::uint32_t beneath = (pixel >> shift & 0xff) * (255 - alpha);
                    const std::uint32_t channel = (source >> shift & 0xff) + (beneath + 127) / 255;
                    blended |= std::min(channel, 255u) << shift;
                }
                pixel = blended;
            }
        }
    }

    FrameOverlay m_Overlay;
    Bitmap m_Above{Width, Height};
    int m_FramesOverOverlay = 0;
    int m_Crossed = 0;
    int m_Covered = 0;
};

/// A dialog over a still stage: its rays turn, a spark drifts over them and under a panel and a ribbon that stand, with
/// letters on the panel, and a flake falls in front of it all.
DrawList DialogWithPanels(int frame) {
    DrawList list = Dialog(float(frame) * 7);
    list.items.erase(list.items.begin() + Still + 1, list.items.end());
    const float drift = float(frame % 12) * 60;
    list.items.push_back(Fill({200, 900, 680, 420}, Color{0.5f, 0.3f, 0.2f, 0.6f}));
    list.items.push_back(Fill({180 + drift, 560 + drift, 80, 80}, Color{1, 1, 0.8f, 0.7f}));
    list.items.push_back(Fill({140, 700, 800, 500}, Color{0.9f, 0.9f, 0.8f, 1}));
    for (int letter = 0; letter < 8; ++letter)
        list.items.push_back(Fill({200 + float(letter) * 80, 800, 60, 90}, Color{0.2f, 0.1f, 0.3f, 0.8f}));
    list.items.push_back(Fill({100, 400, 880, 200}, Color{0.8f, 0.2f, 0.2f, 0.9f}));
    list.items.push_back(Fill({600, float(frame) * 80, 40, 40}, Color::White()));
    return list;
}

TEST_F(FrameOverlayTest, FramesOverAKeptOverlayAreThoseDrawnWholeWhereverWhatMovesCrossesItAndOnceItChanges) {
    for (int frame = 0; frame < 24; ++frame) {
        DrawList list = DialogWithPanels(frame);
        // The ribbon goes in the end, and the panel changes colour: what the overlay held is gone.
        if (frame >= 18) list.items.erase(list.items.end() - 2);
        if (frame >= 20) list.items[Still + 3].color.g = 0.5f;
        DrawOver(list);
        EXPECT_TRUE(IsAlike(m_Kept, Whole(list))) << "frame " << frame;
        // It is drawn once its items have stayed for two frames, and again as soon as they stay after a change.
        EXPECT_EQ(m_Overlay.mustDraw(), frame == 2 || frame == 18 || frame == 22) << "frame " << frame;
        EXPECT_EQ(m_Overlay.isKept(), frame >= 2 && frame != 20 && frame != 21) << "frame " << frame;
    }
    // The panels and the letters were copied at once in most frames, with nothing drawn beneath the opaque panel, and
    // the spark went under them in some.
    EXPECT_GE(m_FramesOverOverlay, 12);
    EXPECT_EQ(m_Covered, m_FramesOverOverlay);
    EXPECT_GT(m_Crossed, 0);
}

TEST_F(FrameOverlayTest, FramesOfPanelsThatComeFadeAndMoveAreThoseDrawnWholeUnderAKeptOverlay) {
    PlayPanels(
        m_Assets, [this](const DrawList& list) { DrawOver(list); },
        [this](const DrawList& list) { return Whole(list); }, m_Kept, /*isLarge=*/false, /*isStillAbove=*/true);
    // Enough frames drew over a kept overlay, and crossed it, for the play to have tried it.
    EXPECT_GT(m_FramesOverOverlay, 30);
    EXPECT_GT(m_Covered, 10);
    EXPECT_GT(m_Crossed, 5);
}

/// Draws each frame as a window that draws from a card does: a level of a page that has come goes on the card a few
/// rows a frame, a frame that would wait for more is not shown, and each quad is drawn from the card's copy of its
/// picture, which holds only the rows put there. The frame drawn whole takes every picture's own pixels.
class CardFramesTest : public FrameUnderlayTest {
protected:
    /// A picture's pixels as its texture was made, and the card's copy of them, which holds only the rows put there.
    struct CardCopy {
        Picture truth;
        Picture card;
    };

    void DrawOver(const DrawList& list) {
        const std::vector<ScreenQuad>& quads = m_CardPlanner.Plan(list, Width, Height);
        m_Unshown += m_CardPlanner.isWhole() ? 0 : 1;
        m_StoodIn += m_CardPlanner.isWhole() && m_CardPlanner.standsIn() ? 1 : 0;
        if (m_CardPlanner.isWhole()) {
            std::vector<ScreenQuad> onCard = quads, whole = quads;
            for (std::size_t index = 0; index < quads.size(); ++index) {
                if (!quads[index].picture) continue;
                Picture& picture = *quads[index].picture;
                // As the card does for a picture that a frame draws: all that it lacks, at once.
                if (!picture.texture) Make(picture);
                if (std::exchange(picture.isTextureStale, false)) {
                    Fill(picture, picture.firstStaleRow, picture.endOfStaleRows);
                    picture.PutOnCard();
                }
                onCard[index].picture = &m_Copies.at(&picture).card;
                whole[index].picture = &m_Copies.at(&picture).truth;
            }
            FrameUnderlayTest::DrawOver(list, quads, onCard);
            m_Shown = Bitmap(Width, Height);
            for (const ScreenQuad& quad : whole) Rasterise(quad, m_Shown);
        }
        AtlasPages& pages = m_CardPlanner.pages();
        while (Picture* page = pages.NextOffCard())
            if (!m_Budget.PutOnCard(
                    *page, [this](Picture& picture) { Make(picture); },
                    [this](Picture& picture, int first, int end) { Fill(picture, first, end); }))
                break;
        m_Budget.BeginFrame();
    }

    void Make(Picture& picture) {
        picture.texture = std::shared_ptr<SDL_Texture>(reinterpret_cast<SDL_Texture*>(&picture), [](SDL_Texture*) {});
        picture.MarkStale(0, picture.bitmap.height);
        CardCopy& copy = m_Copies[&picture];
        copy.truth = {.bitmap = picture.bitmap};
        copy.card = {.bitmap = Bitmap(picture.bitmap.width, picture.bitmap.height)};
    }

    void Fill(Picture& picture, int first, int end) {
        Bitmap& card = m_Copies.at(&picture).card.bitmap;
        for (int row = first; row < end; ++row)
            std::copy_n(picture.bitmap.row(row), picture.bitmap.width, card.row(row));
    }

    /// Four rows of the whole page a frame.
    static constexpr std::size_t PixelsAFrame = 4 * 64;
    /// The whole page and its half, but not its quarter besides: a level goes as another comes.
    static constexpr std::size_t BytesKept = 20 << 10;

    FramePlanner m_CardPlanner{m_Assets, m_Fonts, MissingPages::StandIn, BytesKept};
    CardBudget m_Budget{PixelsAFrame};
    std::map<const Picture*, CardCopy> m_Copies;
    Bitmap m_Shown{Width, Height};
    int m_Unshown = 0;
    int m_StoodIn = 0;
};

TEST_F(CardFramesTest, FramesWhoseLevelsGoOnTheCardAPartAFrameAreThoseDrawnWholeFromTheirOwnPixels) {
    m_CardPlanner.DrawFromCard({.pixelsAFrame = PixelsAFrame});
    PlayPanels(
        m_Assets, [this](const DrawList& list) { DrawOver(list); }, [this](const DrawList&) { return m_Shown; }, m_Kept,
        /*isLarge=*/true);
    // The play drew from several levels of the page, one for another often, and waited for some of them.
    std::set<int> widths;
    for (const auto& [picture, copy] : m_Copies) widths.insert(copy.truth.bitmap.width);
    EXPECT_GE(widths.size(), 2U);
    EXPECT_GT(m_StoodIn, 100);
    EXPECT_GT(m_Unshown, 0);
}

TEST(QuadBatchesTest, CallsOfOnePictureAndClipDrawWhatTheQuadsDrawInTheirOrder) {
    // Sparks of two pictures, each beside the others, and text over a panel, whose letters may not go under it.
    DrawList list{.background = Color::FromRgb(0x102030)};
    for (int index = 0; index < 24; ++index)
        list.items.push_back(
            Fill({float(index % 6) * 170, float(index / 6) * 200, 60, 60}, Color{1, 0.5f, 0.2f, 0.8f}));
    list.items.push_back(Fill({100, 1000, 800, 400}, Color{0.2f, 0.9f, 0.4f, 0.7f}));
    for (int index = 0; index < 10; ++index)
        list.items.push_back(Fill({120 + float(index) * 70, 1150, 60, 90}, Color{0.9f, 0.9f, 0.9f, 0.9f}));
    list.items.push_back(Fill({100, 1300, 300, 300}, Color{0.1f, 0.1f, 0.8f, 0.6f}, {}, {0, 0, 540, 1920}));
    list.items.push_back(Fill({500, 1100, 300, 300}, Color{0.8f, 0.1f, 0.1f, 0.6f}));
    MemoryAssets assets;
    SdlFonts fonts;
    FramePlanner planner{assets, fonts, MissingPages::Wait};
    const std::vector<ScreenQuad>& quads = planner.Plan(list, Width, Height);
    Bitmap oneByOne(Width, Height), batched(Width, Height);
    for (const ScreenQuad& quad : quads) Rasterise(quad, oneByOne);

    // The pictures stand for pages: sparks alternate between two, the letters come from a third, as the panel and the
    // clipped square do, and the last square over the panel from the first.
    const Picture pages[3];
    const auto pageOf = [&](const ScreenQuad& quad) {
        if (quad.item < 0 || quad.item == int(list.items.size()) - 1) return &pages[0];
        if (quad.item < 24) return &pages[quad.item % 2];
        return &pages[2];
    };
    QuadBatches batches;
    batches.Add(0, nullptr, {}, {});
    batches.Clear();
    for (std::uint32_t index = 0; index < quads.size(); ++index)
        batches.Add(index, pageOf(quads[index]), quads[index].clip, BoundsOf(quads[index]));
    std::size_t drawn = 0;
    for (const QuadBatches::Batch& batch : batches.batches()) {
        for (const std::uint32_t index : batch.quads) {
            EXPECT_EQ(pageOf(quads[index]), batch.picture);
            Rasterise(quads[index], batched);
            ++drawn;
        }
    }
    EXPECT_EQ(drawn, quads.size());
    EXPECT_TRUE(batched.pixels == oneByOne.pixels);
    // The fill behind with the sparks of its picture, the other sparks, the panel with its letters, the clipped square,
    // and the last square, which may not go under the panel.
    EXPECT_EQ(batches.batches().size(), 5u);
}

} // namespace
} // namespace Platform
