#include "platform/Sdl/GlyphAtlas.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

using Engine::FontWeight;

constexpr std::size_t PagesKept = 3;

class GlyphAtlasTest : public testing::Test {
protected:
    /// A frame that shows a caption, after a huge outlined word at a size of its own.
    const GlyphAtlas::Entry& Frame(int hugeSize) {
        m_Atlas.BeginFrame();
        for (const char32_t letter : std::u32string(U"WOMBAT"))
            m_Atlas.Find(m_Fonts.Find(letter, FontWeight::Heavy), hugeSize, 16);
        return m_Atlas.Find(m_Caption, 24, 3);
    }

    SdlFonts m_Fonts;
    GlyphAtlas m_Atlas{m_Fonts};
    const Engine::Glyph m_Caption = m_Fonts.Find(U'g', FontWeight::Bold);
};

TEST_F(GlyphAtlasTest, TextShownEveryFrameKeepsItsPlaceWhileLargeTextComesAndGoes) {
    const GlyphAtlas::Entry first = Frame(300);
    // Each size fills most of a page.
    for (int size = 290; size > 200; size -= 10) {
        const GlyphAtlas::Entry& caption = Frame(size);
        ASSERT_EQ(caption.picture, first.picture) << "at " << size;
        ASSERT_EQ(caption.area, first.area) << "at " << size;
    }

    // Once the large text has gone, so have its pages.
    for (int frame = 0; frame < 3; ++frame) {
        m_Atlas.BeginFrame();
        EXPECT_EQ(m_Atlas.Find(m_Caption, 24, 3).area, first.area);
    }
    EXPECT_LE(m_Atlas.pageCount(), PagesKept);
}

TEST_F(GlyphAtlasTest, AFrameThatNeedsMorePagesThanAreKeptKeepsThemAll) {
    Frame(300);
    const GlyphAtlas::Entry again = Frame(300);
    const std::size_t pages = m_Atlas.pageCount();
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(300).area, again.area);
    EXPECT_EQ(m_Atlas.pageCount(), pages);
}

} // namespace
} // namespace Platform
