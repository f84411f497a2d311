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

TEST_F(GlyphAtlasTest, AFullPageIsLeftToTheCardAndThePageBeingFilledKeepsItsPixels) {
    const auto pageOf = [this](char32_t letter, int size) {
        return m_Atlas.Find(m_Fonts.Find(letter, FontWeight::Heavy), size, 16).picture;
    };
    // Large text at one size after another, until the last letter is on a page after the first's.
    const auto fillUntilTheNextPage = [&](Picture* page, int& size) {
        do Frame(size -= 10);
        while (pageOf(U'T', size) == page && size > 100);
        return pageOf(U'T', size);
    };
    int size = 300;
    Frame(size);
    Picture* full = pageOf(U'W', size);
    Picture* filling = fillUntilTheNextPage(full, size);
    ASSERT_NE(full, filling);

    // As the card does once it has taken a page.
    for (Picture* page : {full, filling}) page->PutOnCard();
    EXPECT_TRUE(full->bitmap.pixels.empty());
    EXPECT_EQ(full->bitmap.width, 1024) << "its size stays, for the card's copy";
    EXPECT_EQ(filling->bitmap.pixels.size(), 1024u * 1024u);

    // A page that the card holds as it is lets its pixels go as soon as a glyph too large for it starts the next.
    for (const char32_t letter : std::u32string(U"WOMBAT")) {
        filling->texture = std::shared_ptr<SDL_Texture>(reinterpret_cast<SDL_Texture*>(filling), [](SDL_Texture*) {});
        filling->isTextureStale = false;
        if (pageOf(letter, 700) != filling) break;
    }
    EXPECT_TRUE(filling->bitmap.pixels.empty());
}

} // namespace
} // namespace Platform
