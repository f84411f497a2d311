/*
 * Draws small frames in memory and checks single pixels or the box round the ink, then checks
 * pictures and fonts on their own. Most tests fill m_List, by hand or from a World, and hand it to
 * m_Renderer with a target size. Positions in the list are in screen units with y up, while rows
 * of a Bitmap run down, so the expected numbers come from scaling and flipping. Targets are mostly
 * an even fraction of the 1080 by 1920 screen, such as 270 by 480 for a quarter.
 */
#include "engine/Scene/Node.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "engine/Ui/Widgets.h"
#include "platform/Headless/MemoryAssets.h"
#include "platform/Headless/RecordingLog.h"
#include "platform/Sdl/Picture.h"
#include "platform/Sdl/Rasteriser.h"
#include "platform/Sdl/ShotRenderer.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Engine;

constexpr Rect WholeScreen{0, 0, ScreenSize.x, ScreenSize.y};
// Alpha is in the top byte, then red, green and blue.
constexpr std::uint32_t Black = 0xFF000000, White = 0xFFFFFFFF;

class RenderingTest : public testing::Test {
protected:
    void Fill(Rect area, Color color, Blend blend = Blend::Normal, Rect clip = WholeScreen) {
        m_List.items.push_back({QuadShape{.area = area}, {}, color, clip, blend});
    }

    /// The box round everything that is not black, with y down.
    static Rect InkOf(const Bitmap& frame) {
        // The far edges lie one past the last inked pixel: ink in columns 3 to 5 gives 3 and 6.
        // Faintly tinted pixels count too. A wholly black frame leaves min at 1e6, so callers must
        // draw something.
        Vec2 min{1e6, 1e6}, max;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.row(y)[x] == Black) continue;
                min = {std::min(min.x, float(x)), std::min(min.y, float(y))};
                max = {std::max(max.x, float(x + 1)), std::max(max.y, float(y + 1))};
            }
        }
        return Rect::FromCorners(min, max);
    }

    MemoryAssets m_Assets;
    SdlFonts m_Fonts;
    // Members are built in the order they are declared, so the assets and fonts must stand before
    // the renderer that takes them.
    ShotRenderer m_Renderer{m_Assets, m_Fonts};
    DrawList m_List;
};

TEST_F(RenderingTest, AWideTargetGetsTheScreenInItsMiddleWithYUp) {
    // At a tenth of its size the screen is 108 by 192, which leaves 50 columns on each side: it
    // spans columns 50 to 157. The clip keeps its lower half, which is rows 96 to 191.
    Fill({0, 0, 5000, 5000}, Color::White(), Blend::Normal, {0, 0, 1080, 960});
    const Bitmap frame = m_Renderer.Render(m_List, 208, 192);
    EXPECT_EQ(frame.row(96)[50], White);
    EXPECT_EQ(frame.row(191)[157], White);
    EXPECT_EQ(frame.row(95)[50], Black);
    EXPECT_NE(frame.row(96)[49], White);
    EXPECT_EQ(frame.row(96)[49], frame.row(0)[158]);
}

TEST_F(RenderingTest, SlicesMeetWithoutASeamEvenThroughThePixelsMiddles) {
    // At a tenth, 105 units are 10.5 pixels, so the slices meet exactly on the middle of a pixel.
    // Being half clear, a pixel drawn by two slices would come out brighter, and one drawn by none
    // would stay black.
    for (const float x : {0.0f, 105.0f})
        for (const float y : {0.0f, 105.0f}) Fill({x, y, 105, 105}, Color::White().WithAlpha(0.5f));
    const Bitmap frame = m_Renderer.Render(m_List, 108, 192);
    // Two slices make 21 pixels, counted from the bottom left corner; the pixel compared with lies
    // well away from the seams.
    for (int y = 171; y < 192; ++y)
        for (int x = 0; x < 21; ++x) ASSERT_EQ(frame.row(y)[x], frame.row(191)[0]) << x << ", " << y;
}

TEST_F(RenderingTest, AddedLightStopsAtTheBrightest) {
    m_List.background = Color::FromRgb(0xC04000);
    Fill(WholeScreen, Color::FromRgb(0xFF0000), Blend::Add);
    // Red would be 0xC0 + 0xFF = 0x1BF and stops at 0xFF, without carrying into alpha; green stays
    // 0x40.
    EXPECT_EQ(m_Renderer.Render(m_List, 9, 16).row(0)[0], 0xFFFF4000);
}

TEST_F(RenderingTest, AStretchedPictureIsFiltered) {
    Picture ramp{Bitmap(2, 1)};
    ramp.bitmap.pixels = {Black, White};
    Bitmap frame(8, 1);
    Rasterise({&ramp, {0, 0, 2, 1}, {8, 0, 0, 1, 0, 0}, Color::White(), {0, 0, 8, 1}}, frame);
    EXPECT_TRUE(std::ranges::is_sorted(frame.pixels));
    // Each source pixel covers four. The two outermost on either side lie beyond the middles of
    // the source pixels and stay pure; the four between are blends, which makes six colours.
    // Unfiltered, there would be two.
    EXPECT_EQ(std::set(frame.pixels.begin(), frame.pixels.end()).size(), 6);
}

TEST_F(RenderingTest, AGlyphStandsOnItsBaselineAndItsOutlineSurroundsIt) {
    const Glyph letter = m_Fonts.Find(U'H', FontWeight::Heavy);
    m_List.items = {{GlyphShape{letter, {200, 920}, 400}, {}, Color::White(), WholeScreen}};
    const Rect plain = InkOf(m_Renderer.Render(m_List, 270, 480));
    // The baseline is 1000 units below the top, so 250 rows at a quarter; the last inked row is
    // 249.
    EXPECT_EQ(plain.max().y, 250);
    // The letter starts at 200 / 4 = 50, and its size is 100 pixels, so half its advance is
    // advance * 50.
    EXPECT_NEAR(plain.center().x, 50 + letter.advance * 50, 1);

    // Only the outline changes, so the two boxes can be compared; 20 units are 5 pixels on every
    // side.
    std::get<GlyphShape>(m_List.items[0].shape).outline = 20;
    const Rect outlined = InkOf(m_Renderer.Render(m_List, 270, 480));
    EXPECT_EQ(outlined, Rect::FromCorners(plain.min() - Vec2{5, 5}, plain.max() + Vec2{5, 5}));
}

// Red outline and shadow, white letters, on black: where the letter stands, the half-faded text is an even grey.
TEST_F(RenderingTest, AFadingTextShowsNeitherOutlineNorShadowThroughItsLetters) {
    RecordingLog log;
    FrameLoop loop(log);
    m_Assets.Add("sprites.json", "{}");
    m_Assets.Add("layouts/Theme.xml", R"(<Theme><Layers names="Default, UI"/></Theme>)");
    const SpriteCatalog sprites(m_Assets);
    World world(loop, m_Assets, sprites, Random(1));
    // The same fonts serve the text and the renderer, so the glyphs that the one finds are those
    // that the other draws.
    world.Provide<IFonts>(m_Fonts);
    RegisterWidgets(world.layouts());
    world.layouts().Define("Screen", R"(<Canvas><Text name="Word" size="1080,1920" fontSize="900" text="I"
        color="#FFFFFF" outline="30" outlineColor="#FF0000" shadow="40"/></Canvas>)");
    world.Instantiate("Screen");
    for (const float opacity : {1.0f, 0.5f}) {
        world.root().Require("Word").SetOpacity(opacity);
        world.Advance(0.1f);
        // The second opacity must not be drawn over the items of the first.
        m_List = {};
        world.BuildDrawList(m_List);
        const Bitmap frame = m_Renderer.Render(m_List, 270, 480);
        // Column 135 is the middle of the frame and these rows lie round its middle, inside the
        // stem of the letter.
        for (int y = 230; y <= 250; y += 10) {
            const std::uint32_t pixel = frame.row(y)[135];
            // Red showing through would lift red above blue. The next check rules out a black
            // pixel, which would pass this one; 0x7E leaves a little room for rounding below half
            // of 255.
            EXPECT_EQ(pixel >> 16 & 0xFF, pixel & 0xFF) << opacity << " at " << y;
            EXPECT_GE(pixel & 0xFF, opacity < 1 ? 0x7E : 0xFF) << opacity << " at " << y;
        }
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(RenderingTest, ADamagedPageIsNamed) {
    // The list keeps a pointer to this local, so it has to be rendered before the test ends.
    const SpriteInfo sprite{.page = "atlases/Torn.png", .rect = {0, 0, 8, 8}, .size = {8, 8}};
    m_Assets.Add(sprite.page, "not a picture");
    m_List.items = {{QuadShape{&sprite, sprite.rect, WholeScreen}, {}, Color::White(), WholeScreen}};
    // The file is there, so adding it succeeds; the error must come from drawing and name the
    // page.
    EXPECT_THAT([&] { m_Renderer.Render(m_List, 9, 16); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Torn")));
}

TEST(Picture, OnTheCardAPageThatCanBeMadeAgainGivesItsMemoryBack) {
    Picture page{.bitmap = Bitmap(64, 32), .keepsPixels = false}, glyphs{.bitmap = Bitmap(64, 32)};
    page.PutOnCard();
    glyphs.PutOnCard();
    // Capacity, not size: a vector that was merely cleared would still hold its memory. The width
    // outlives the pixels.
    EXPECT_EQ(page.bitmap.pixels.capacity(), 0u);
    EXPECT_EQ(page.bitmap.width, 64);
    EXPECT_EQ(glyphs.bitmap.pixels.size(), 64u * 32u);
}

TEST(SdlFonts, EachLanguageGetsItsOwnIdeographsAndCanStillNameTheOthers) {
    SdlFonts fonts;
    const auto faceOf = [&](char32_t code) { return fonts.Find(code, FontWeight::Bold).face; };
    std::set<int> faces;
    for (const std::string language : {"ja", "ko", "zh-CN", "zh-TW"}) {
        fonts.SetFallbacks({"OrlepFont_" + language, "OrlepFont_Dynamic"});
        // This ideograph is one code point that regions draw differently, so each language must
        // answer with a face of its own.
        faces.insert(faceOf(U'骨'));
        for (const char32_t code : std::u32string_view(U"Aあ한简體"))
            EXPECT_FALSE(fonts.Find(code, FontWeight::Heavy).isMissing) << language;
    }
    EXPECT_EQ(faces.size(), 4);
    EXPECT_TRUE(fonts.Find(U'\U0001F36C', FontWeight::Bold).isMissing);
    EXPECT_LT(fonts.Kerning(fonts.Find(U'A', FontWeight::Bold), fonts.Find(U'V', FontWeight::Bold)), 0);
}

TEST(SdlFonts, AnUnknownAddressOrAMissingFileIsNamed) {
    using testing::HasSubstr, testing::ThrowsMessage;
    // Building the fonts on a folder that does not exist must not throw; only loading does. The
    // first address is unknown and is named itself, the second is known and the path of its file
    // is named.
    SdlFonts fonts("/nowhere");
    EXPECT_THAT([&] { fonts.Load("OrlepFont_xx"); }, ThrowsMessage<std::runtime_error>(HasSubstr("OrlepFont_xx")));
    EXPECT_THAT([&] { fonts.Load("OrlepFont"); }, ThrowsMessage<std::runtime_error>(HasSubstr("/nowhere/mplus")));
}

} // namespace
} // namespace Platform
