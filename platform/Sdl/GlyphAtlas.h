#pragma once

#include "platform/Sdl/Picture.h"
#include "platform/Sdl/SdlFonts.h"

#include <future>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Platform {

/// White glyphs and their outlines, rasterised on first use at the size at which they are shown, on a few pages: once
/// there are too many, those that the last frame did not draw from are let go, the longest unused first.
class GlyphAtlas {
public:
    struct Entry {
        Picture* picture = nullptr; ///< null for a glyph without ink
        PixelRect area;
        int left = 0; ///< from the pen to the area's corner
        int top = 0;
    };

    /// What a hollow entry leaves out: the glyph grown by `outline` pixels, with its pen this far right and down, where
    /// it covers fully.
    struct Cover {
        float outline = 0;
        int right = 0;
        int down = 0;
    };

    /// Starts making the first page on another thread, where its memory is taken and cleared.
    explicit GlyphAtlas(SdlFonts& fonts);

    /// Lets go of pages that are no longer drawn from when too many have piled up. Entries stay valid until the next
    /// call.
    void BeginFrame();

    /// With an outline, the entry is the glyph grown by that many pixels all round.
    const Entry& Find(const Engine::Glyph& glyph, int pixelsPerEm, float outline, std::optional<Cover> cover = {});

    std::size_t pageCount() const { return m_Pages.size(); }
    /// The card has lost its copies of the pages, as when its device is reset: a page that still has its pixels goes
    /// there again, and one whose pixels went once the card held it is let go, with its entries: its glyphs are made
    /// again as they are next found.
    void LoseCard();
    /// Whether a glyph may soon start a page: the page being filled has a quarter of its rows left or fewer, or there
    /// is none.
    bool startsPageSoon() const;

private:
    struct Page {
        Picture picture;
        std::uint64_t lastUsed = 0; ///< the frame
    };
    struct Slot {
        Entry entry;
        Page* page = nullptr;
    };

    /// The glyph at that size, grown by that many steps; kept for the rest of the frame.
    const GlyphCoverage& Shape(const Engine::Glyph& glyph, int pixelsPerEm, std::uint16_t steps);
    Slot Add(const GlyphCoverage& coverage);
    PixelRect Allocate(int width, int height);
    /// The last page is full: its pixels go once the card holds them.
    void SealLastPage();
    void Release(Page& page);

    SdlFonts& m_Fonts;
    std::list<Page> m_Pages; ///< a list, since a page may go while entries point into those around it
    std::uint64_t m_Frame = 0;
    /// The glyph, its size and its outline; then the cover.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key.first ^ (key.second * 0x9E3779B97F4A7C15); }
    };

    std::unordered_map<Key, Slot, KeyHash> m_Entries;
    PixelRect m_Shelf; ///< the used part of the last page's last row
    /// What this frame has rasterised and grown, which a glyph's fill, outline and shadow share.
    std::unordered_map<std::uint64_t, GlyphCoverage> m_Shapes;
    /// The next page's pixels, made ready on another thread: clearing a fresh page's memory takes milliseconds. The
    /// pixels of pages let go are freed there too.
    std::future<Bitmap> m_SparePage;
};

} // namespace Platform
