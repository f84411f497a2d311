#include "platform/Sdl/GlyphAtlas.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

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

// A card whose device is reset loses its copies of every page. A full page, whose pixels went once the card held it,
// goes with its glyphs, which are made again as they are next found; the page being filled goes on the card again
// whole, not as a fresh page whose texture was cleared ahead.
TEST_F(GlyphAtlasTest, ALostCardLetsGoOfThePagesWhosePixelsWentAndPutsTheRestThereAgainWhole) {
    const auto pageOf = [this](char32_t letter, int size) {
        return m_Atlas.Find(m_Fonts.Find(letter, FontWeight::Heavy), size, 16).picture;
    };
    int size = 300;
    Frame(size);
    Picture* full = pageOf(U'W', size);
    do Frame(size -= 10);
    while (pageOf(U'T', size) == full && size > 100);
    Picture* filling = pageOf(U'T', size);
    ASSERT_NE(full, filling);
    for (Picture* page : {full, filling}) {
        page->texture = std::shared_ptr<SDL_Texture>(reinterpret_cast<SDL_Texture*>(page), [](SDL_Texture*) {});
        page->isTextureStale = false;
        page->PutOnCard();
    }
    ASSERT_TRUE(full->bitmap.pixels.empty());
    const std::size_t pages = m_Atlas.pageCount();

    m_Atlas.LoseCard();
    EXPECT_EQ(m_Atlas.pageCount(), pages - 1);
    EXPECT_FALSE(filling->texture);
    const std::size_t whole = std::size_t(filling->bitmap.width) * std::size_t(filling->bitmap.height);
    EXPECT_EQ(CardBudget::CostOf(*filling), 2 * whole);
    Picture spare{.keepsPixels = false};
    spare.bitmap.width = filling->bitmap.width;
    spare.bitmap.height = filling->bitmap.height;
    spare.texture = std::shared_ptr<SDL_Texture>(reinterpret_cast<SDL_Texture*>(&spare), [](SDL_Texture*) {});
    EXPECT_FALSE(TakeClearTexture(*filling, spare)) << "its glyphs would not go there";
    m_Atlas.BeginFrame();
    const Picture* again = pageOf(U'W', 300);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->bitmap.pixels.empty()) << "the glyph made again";
}

// The card's copy of a page is brought up to date by copying the rows that a new glyph took, not the whole page.
TEST_F(GlyphAtlasTest, AGlyphAddedToAPageThatTheCardHoldsMarksOnlyItsOwnRowsStale) {
    Picture* page = Frame(40).picture;
    page->isTextureStale = false;
    const GlyphAtlas::Entry& added = m_Atlas.Find(m_Fonts.Find(U'Q', FontWeight::Heavy), 60, 0);
    ASSERT_EQ(added.picture, page);
    EXPECT_TRUE(page->isTextureStale);
    EXPECT_LE(page->firstStaleRow, added.area.y);
    EXPECT_GE(page->endOfStaleRows, added.area.y + added.area.height);
    EXPECT_LT(page->endOfStaleRows - page->firstStaleRow, 100) << "of a page of " << page->bitmap.height;

    // Another glyph before the card has taken the first widens the rows to both.
    const GlyphAtlas::Entry& next = m_Atlas.Find(m_Fonts.Find(U'R', FontWeight::Heavy), 200, 0);
    ASSERT_EQ(next.picture, page);
    EXPECT_LE(page->firstStaleRow, std::min(added.area.y, next.area.y));
    EXPECT_GE(page->endOfStaleRows, std::max(added.area.y + added.area.height, next.area.y + next.area.height));
}

// The page being filled, and the one made ahead of it, lie mostly clear for minutes: only the memory of the rows that
// glyphs took is the process's, and the rest still reads clear.
TEST_F(GlyphAtlasTest, APageTakesMemoryOnlyForTheRowsThatItsGlyphsTake) {
    m_Atlas.BeginFrame();
    const GlyphAtlas::Entry& caption = m_Atlas.Find(m_Caption, 24, 3);
    ASSERT_NE(caption.picture, nullptr);
    const Bitmap& page = caption.picture->bitmap;

    const auto systemPage = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(page.pixels.data()) / systemPage * systemPage;
    const auto end = reinterpret_cast<std::uintptr_t>(page.pixels.data() + page.pixels.size());
    std::vector<unsigned char> held((end - begin + systemPage - 1) / systemPage);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(begin), end - begin, held.data()), 0);
    std::size_t heldBytes = 0;
    for (const unsigned char bits : held) heldBytes += (bits & 1) * systemPage;
    const std::size_t rowBytes = std::size_t(page.width) * sizeof(std::uint32_t);
    EXPECT_LE(heldBytes, std::size_t(caption.area.y + caption.area.height + 2) * rowBytes)
        << "of a page of " << page.pixels.size() * sizeof(std::uint32_t) << " bytes";

    for (int y = caption.area.y + caption.area.height; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) ASSERT_EQ(page.row(y)[x], 0u) << "at " << x << ", " << y;
}

// The card clears a texture for the next page ahead only once the page being filled nears its end: made as soon as the
// first page was, it took 4 MiB through all the screens that the page lasted.
TEST_F(GlyphAtlasTest, ThePageBeingFilledTellsWhenTheNextIsNear) {
    EXPECT_TRUE(m_Atlas.startsPageSoon()) << "before the first";
    m_Atlas.BeginFrame();
    const Picture* first = m_Atlas.Find(m_Caption, 24, 3).picture;
    EXPECT_FALSE(m_Atlas.startsPageSoon());
    // Rows of large letters, each at a size of its own, until one starts the next page.
    const Engine::Glyph letter = m_Fonts.Find(U'M', FontWeight::Heavy);
    int rowsLeftWhenNear = -1, lastBottom = 0;
    bool hasStartedPage = false;
    for (int size = 100; size < 200 && !hasStartedPage; ++size) {
        const GlyphAtlas::Entry& entry = m_Atlas.Find(letter, size, 0);
        if ((hasStartedPage = entry.picture != first)) {
            EXPECT_FALSE(m_Atlas.startsPageSoon()) << "a fresh page";
            continue;
        }
        lastBottom = std::max(lastBottom, entry.area.y + entry.area.height);
        if (rowsLeftWhenNear < 0 && m_Atlas.startsPageSoon()) rowsLeftWhenNear = first->bitmap.height - lastBottom;
    }
    ASSERT_TRUE(hasStartedPage);
    EXPECT_GT(rowsLeftWhenNear, 100) << "rows enough for a screen's new text";
    EXPECT_LE(rowsLeftWhenNear, first->bitmap.height / 4);
}

// A fresh page is clear but for the rows of its glyphs. Given a texture of its size that the card has cleared ahead, a
// part a frame, the frame that starts the page puts only those rows there, where it would make a texture and fill all
// of it; an atlas page, whose pixels are all its own, makes its own.
TEST_F(GlyphAtlasTest, AFreshPageTakesATextureClearedAheadAndPutsOnlyItsGlyphsRowsOnTheCard) {
    m_Atlas.BeginFrame();
    Picture& page = *m_Atlas.Find(m_Caption, 24, 3).picture;
    const std::size_t whole = std::size_t(page.bitmap.width) * std::size_t(page.bitmap.height);
    EXPECT_EQ(CardBudget::CostOf(page), 2 * whole) << "a texture of its own, and every row of it";

    const auto spareOf = [&page] {
        Picture spare{.keepsPixels = false};
        spare.bitmap.width = page.bitmap.width;
        spare.bitmap.height = page.bitmap.height;
        return spare;
    };
    Picture spare = spareOf();
    EXPECT_FALSE(TakeClearTexture(page, spare)) << "before the card has made it";
    const auto makeTexture = [](Picture& picture) {
        picture.texture = std::shared_ptr<SDL_Texture>(reinterpret_cast<SDL_Texture*>(&picture), [](SDL_Texture*) {});
        picture.MarkStale(0, picture.bitmap.height);
    };
    CardBudget budget(whole / 4);
    int frames = 0;
    for (; frames < 10 && !spare.isOnCard(); ++frames) {
        budget.PutOnCard(spare, makeTexture, [](Picture&, int, int) {});
        EXPECT_LE(budget.spent(), whole) << "a texture alone, or a quarter of its rows";
        budget.BeginFrame();
    }
    EXPECT_EQ(frames, 5);
    Picture atlasPage{.bitmap = Bitmap(page.bitmap.width, page.bitmap.height)};
    EXPECT_FALSE(TakeClearTexture(atlasPage, spare));

    ASSERT_TRUE(TakeClearTexture(page, spare));
    EXPECT_FALSE(spare.texture) << "the next page's is cleared anew";
    EXPECT_TRUE(page.isTextureStale);
    EXPECT_LT(CardBudget::CostOf(page), whole / 16) << "the rows of its glyph";
}

} // namespace
} // namespace Platform
