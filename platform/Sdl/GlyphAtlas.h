#pragma once

#include "platform/Sdl/Picture.h"
#include "platform/Sdl/SdlFonts.h"

#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>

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

    /// What a hollow entry leaves out: the glyph grown by `outline` pixels, with its pen this far right and down, where
    /// it covers fully.
    struct Cover {
        float outline = 0;
        int right = 0;
        int down = 0;
    };

    explicit GlyphAtlas(SdlFonts& fonts) : m_Fonts(fonts) {}

    /// Starts afresh when too much has piled up. Entries stay valid until the next call.
    void BeginFrame();

    /// With an outline, the entry is the glyph grown by that many pixels all round.
    const Entry& Find(const Engine::Glyph& glyph, int pixelsPerEm, float outline, std::optional<Cover> cover = {});

private:
    Entry Add(const GlyphCoverage& coverage);
    PixelRect Allocate(int width, int height);

    SdlFonts& m_Fonts;
    std::deque<Picture> m_Pages;
    /// The glyph, its size and its outline; then the cover.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key.first ^ (key.second * 0x9E3779B97F4A7C15); }
    };

    std::unordered_map<Key, Entry, KeyHash> m_Entries;
    PixelRect m_Shelf; ///< the used part of the last page's last row
};

} // namespace Platform
