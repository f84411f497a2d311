#pragma once

#include "platform/Sdl/Picture.h"
#include "platform/Sdl/SdlFonts.h"

#include <deque>
#include <unordered_map>

namespace Platform {

/// White glyphs and their outlines, rasterised on first use at the size at which they are shown.
class GlyphAtlas {
public:
    struct Entry {
        Picture* picture = nullptr; ///< null for a glyph without ink
        PixelRect area;
        int left = 0; ///< from the pen to the area's corner
        int top = 0;
    };

    explicit GlyphAtlas(SdlFonts& fonts) : m_Fonts(fonts) {}

    /// Starts afresh when too much has piled up. Entries stay valid until the next call.
    void BeginFrame();

    /// With an outline, the entry is the glyph grown by that many pixels all round.
    const Entry& Find(const Engine::Glyph& glyph, int pixelsPerEm, float outline);

private:
    Entry Add(const GlyphCoverage& coverage);
    PixelRect Allocate(int width, int height);

    SdlFonts& m_Fonts;
    std::deque<Picture> m_Pages;
    std::unordered_map<std::uint64_t, Entry> m_Entries;
    PixelRect m_Shelf; ///< the used part of the last page's last row
};

} // namespace Platform
