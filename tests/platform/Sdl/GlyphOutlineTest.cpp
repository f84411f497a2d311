/*
 * Checks the outlining and hollowing of glyphs pixel by pixel against plain reference code written
 * here. The first test rasterises letters, grows them with Outlined and compares them through
 * ExpectSame with what StampedOutline makes of the same glyph. The second hollows copies of a
 * letter or its outline and works out each expected pixel from the cover's neighbourhood. Both
 * read glyphs through AlphaAt, which lets them look past an edge.
 */
#include "platform/Sdl/GlyphOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

using Engine::FontWeight;

// Past the edges a glyph reads as clear, so an inked pixel on its border has a clear neighbour and
// counts as rim.
std::uint8_t AlphaAt(const GlyphCoverage& glyph, int x, int y) {
    return x < 0 || y < 0 || x >= glyph.width || y >= glyph.height ? 0 : glyph.alpha[y * glyph.width + x];
}

// What an outline means, built the slow way: a soft disc stamped on every inked pixel of the rim.
GlyphCoverage StampedOutline(const GlyphCoverage& glyph, float radius) {
    // A disc's cover falls to 0 at radius + 1 from its centre at the latest, so this margin holds
    // every stamp and keeps the indexes below in range. A radius of 0.25 gives a reach of 2, and a
    // 9 by 5 glyph grows to 13 by 9.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    GlyphCoverage grown{glyph.left - reach, glyph.top - reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.alpha.resize(std::size_t(grown.width) * grown.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const std::uint8_t alpha = AlphaAt(glyph, x, y);
            if (alpha == 0) continue;
            const bool isInside = std::min({AlphaAt(glyph, x - 1, y), AlphaAt(glyph, x + 1, y),
                                            AlphaAt(glyph, x, y - 1), AlphaAt(glyph, x, y + 1)}) == 255;
            // A pixel between four solid ones stamps only itself, however faint it is.
            const int extent = isInside ? 0 : reach;
            // The pixel's own alpha pushes the rim out by up to one pixel. For an alpha of 3 and a
            // radius of 0.25 the edge is 0.262, which gives the pixel itself 66 of 255, rounded
            // down.
            const float edge = radius + float(alpha) / 255;
            for (int dy = -extent; dy <= extent; ++dy) {
                for (int dx = -extent; dx <= extent; ++dx) {
                    const float cover = std::clamp(edge - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                    std::uint8_t& shown = grown.alpha[(y + reach + dy) * grown.width + x + reach + dx];
                    // Overlapping discs keep the strongest cover; adding them up would make the
                    // result depend on how many rim pixels lie near.
                    shown = std::max(shown, static_cast<std::uint8_t>(cover * 255));
                }
            }
        }
    }
    return grown;
}

void ExpectSame(const GlyphCoverage& actual, const GlyphCoverage& expected) {
    // A mismatch here leaves the function, as an index would no longer mean the same pixel in both
    // glyphs.
    ASSERT_EQ(std::tie(actual.left, actual.top, actual.width, actual.height),
              std::tie(expected.left, expected.top, expected.width, expected.height));
    int differing = 0;
    for (std::size_t index = 0; index < expected.alpha.size(); ++index) {
        // Every differing pixel is counted, but only the first four are reported.
        if (actual.alpha[index] != expected.alpha[index] && ++differing < 5)
            ADD_FAILURE() << "at " << index % expected.width << ", " << index / expected.width << ": "
                          << int(actual.alpha[index]) << " instead of " << int(expected.alpha[index]);
    }
    EXPECT_EQ(differing, 0);
}

// A lone half-covered pixel, and a ring of solid pixels round one that is barely covered.
GlyphCoverage Fixture() {
    GlyphCoverage glyph{0, -5, 9, 5, std::vector<std::uint8_t>(45)};
    // Alone, this pixel is rim and stamps a whole disc; the faint one set last has four solid
    // neighbours and stamps only itself.
    glyph.alpha[2 * 9 + 1] = 128;
    for (int y = 1; y <= 3; ++y)
        for (int x = 4; x <= 8; ++x) glyph.alpha[y * 9 + x] = 255;
    glyph.alpha[2 * 9 + 6] = 3;
    return glyph;
}

TEST(GlyphOutlineTest, GivesExactlyThePictureOfADiscStampedOnEveryRimPixel) {
    SdlFonts fonts;
    struct Case {
        char32_t code;
        FontWeight weight;
        int size;
        float radius;
    };
    // The radii run from a fraction of a pixel to 16, whole and fractional, over thin and heavy
    // rims and dense ideographs.
    const Case cases[] = {{U'H', FontWeight::Heavy, 24, 0.25f},   {U'g', FontWeight::Bold, 40, 0.75f},
                          {U'a', FontWeight::Heavy, 64, 3.5f},    {U'!', FontWeight::Heavy, 152, 16},
                          {U'S', FontWeight::Heavy, 128, 13.25f}, {U'ク', FontWeight::Bold, 96, 7},
                          {U'過', FontWeight::Bold, 108, 11.5f}};
    for (const Case& example : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << std::uint32_t(example.code) << std::dec << " at "
                                        << example.size << " px, grown " << example.radius);
        const GlyphCoverage glyph = fonts.Rasterise(fonts.Find(example.code, example.weight), example.size);
        // Two empty glyphs would compare equal and prove nothing.
        ASSERT_FALSE(glyph.alpha.empty());
        ExpectSame(Outlined(glyph, example.radius), StampedOutline(glyph, example.radius));
    }
    for (const float radius : {0.25f, 1.0f, 2.75f})
        ExpectSame(Outlined(Fixture(), radius), StampedOutline(Fixture(), radius));
}

TEST(GlyphOutlineTest, HollowClearsOnlyWhatTheCoverAndAllItsNeighboursHide) {
    SdlFonts fonts;
    const GlyphCoverage plain = fonts.Rasterise(fonts.Find(U'O', FontWeight::Heavy), 64);
    const GlyphCoverage grown = Outlined(plain, 3);
    // An outline hollowed by its own glyph, and a shadow by the outline, moved; and a cover that reaches past the
    // glyph.
    struct Case {
        // References, so the glyphs must outlive the cases; the cover is read where it stands, not
        // copied.
        const GlyphCoverage& glyph;
        const GlyphCoverage& cover;
        int right;
        int down;
    };
    for (const auto& [original, cover, right, down] : {Case{grown, plain, 0, 0},
                                                       {grown, grown, 0, 0},
                                                       {grown, grown, 2, 3},
                                                       {grown, grown, -4, 1},
                                                       {plain, grown, 5, -2}}) {
        // Hollow works in place. The copy keeps the original for the expected values, and keeps
        // the cover whole where both are the same glyph.
        GlyphCoverage glyph = original;
        Hollow(glyph, cover, right, down);
        int cleared = 0;
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                // From the glyph's pixel to the shared origin, back by the cover's shift, then
                // into the cover. Where the cover's left is 4 more than the glyph's and nothing is
                // shifted, column 4 falls on the cover's column 0.
                const int coverX = glyph.left + x - right - cover.left, coverY = glyph.top + y - down - cover.top;
                bool isHidden = true;
                // All nine pixels must be solid. Those outside the cover read as 0, so nothing
                // under its border is hidden.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) isHidden &= AlphaAt(cover, coverX + dx, coverY + dy) == 255;
                const std::uint8_t expected = isHidden ? 0 : original.alpha[y * glyph.width + x];
                cleared += isHidden;
                ASSERT_EQ(glyph.alpha[y * glyph.width + x], expected)
                    << "at " << x << ", " << y << " with the cover " << right << " right and " << down << " down";
            }
        }
        // Guards against a case where the cover hides next to nothing, which a Hollow that does
        // nothing would pass.
        EXPECT_GT(cleared, 100);
    }
}

} // namespace
} // namespace Platform
