#include "platform/Sdl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr int PageSize = 1024;
constexpr std::size_t PagesKept = 3;
constexpr int Margin = 1; // clear pixels around a glyph, for filtering to fade into
constexpr float OutlineSteps = 4;
constexpr int MostShift = 127;

// Stamps a soft-edged disc on every inked pixel of the rim; the inside is solid anyway.
GlyphCoverage Grow(const GlyphCoverage& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    GlyphCoverage grown{glyph.left - reach, glyph.top - reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.alpha.resize(std::size_t(grown.width) * grown.height);

    const auto alphaAt = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= glyph.width || y >= glyph.height ? 0 : glyph.alpha[y * glyph.width + x];
    };
    // The distances from the middle of the disc, which every stamp shares.
    const int side = 2 * reach + 1;
    std::vector<float> distances(std::size_t(side) * side);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            distances[(dy + reach) * side + dx + reach] = std::sqrt(float(dx * dx + dy * dy));
    const auto stamp = [&](int x, int y, int extent, float edge) {
        for (int dy = -extent; dy <= extent; ++dy) {
            const float* distance = &distances[(dy + reach) * side + reach];
            for (int dx = -extent; dx <= extent; ++dx) {
                const float cover = std::clamp(edge - distance[dx], 0.0f, 1.0f);
                std::uint8_t& alpha = grown.alpha[(y + reach + dy) * grown.width + x + reach + dx];
                alpha = std::max(alpha, static_cast<std::uint8_t>(cover * 255));
            }
        }
    };
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (alphaAt(x, y) == 0) continue;
            const bool isInside =
                std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)}) == 255;
            stamp(x, y, isInside ? 0 : reach, radius + float(alphaAt(x, y)) / 255);
        }
    }
    return grown;
}

std::uint8_t AlphaAt(const GlyphCoverage& glyph, int x, int y) {
    return x < 0 || y < 0 || x >= glyph.width || y >= glyph.height ? 0 : glyph.alpha[y * glyph.width + x];
}

// Only where the cover and all its neighbours are solid, so that neither filtering nor a pixel of rounding between the
// two pens lets the background through.
void Hollow(GlyphCoverage& glyph, const GlyphCoverage& cover, int right, int down) {
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int coverX = glyph.left + x - right - cover.left, coverY = glyph.top + y - down - cover.top;
            bool isHidden = true;
            for (int dy = -1; dy <= 1 && isHidden; ++dy)
                for (int dx = -1; dx <= 1 && isHidden; ++dx) isHidden = AlphaAt(cover, coverX + dx, coverY + dy) == 255;
            if (isHidden) glyph.alpha[y * glyph.width + x] = 0;
        }
    }
}

std::uint16_t OutlineKey(float outline) {
    return static_cast<std::uint16_t>(std::lround(outline * OutlineSteps));
}

GlyphCoverage Grown(const GlyphCoverage& coverage, std::uint16_t steps) {
    return steps > 0 ? Grow(coverage, float(steps) / OutlineSteps) : coverage;
}

} // namespace

void GlyphAtlas::BeginFrame() {
    if (m_Pages.size() <= PagesKept) return;
    m_Entries.clear();
    m_Pages.clear();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Engine::Glyph& glyph, int pixelsPerEm, float outline,
                                          std::optional<Cover> cover) {
    const std::uint16_t steps = OutlineKey(outline);
    const std::uint16_t coverSteps = cover ? OutlineKey(cover->outline) : 0;
    const auto shift = [](int pixels) { return std::uint64_t(std::clamp(pixels, -MostShift, MostShift) + MostShift); };
    // Sizes, outlines and shifts are far below their fields' limits.
    const std::uint64_t glyphKey =
        std::uint64_t{glyph.face} << 56 | std::uint64_t{glyph.code} << 32 | std::uint64_t(pixelsPerEm) << 16 | steps;
    const std::uint64_t coverKey =
        cover ? 1 | std::uint64_t{coverSteps} << 1 | shift(cover->right) << 17 | shift(cover->down) << 25 : 0;
    const Key key{glyphKey, coverKey};
    if (const auto known = m_Entries.find(key); known != m_Entries.end()) return known->second;

    const GlyphCoverage coverage = m_Fonts.Rasterise(glyph, pixelsPerEm);
    if (coverage.alpha.empty()) return m_Entries[key];
    GlyphCoverage shown = Grown(coverage, steps);
    if (cover) {
        // A shadow's cover is its own outline, which is grown already.
        const GlyphCoverage covering = coverSteps == steps ? shown : Grown(coverage, coverSteps);
        Hollow(shown, covering, cover->right, cover->down);
    }
    return m_Entries[key] = Add(shown);
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphCoverage& coverage) {
    if (std::max(coverage.width, coverage.height) + 2 * Margin > PageSize) return {};
    const PixelRect area = Allocate(coverage.width + 2 * Margin, coverage.height + 2 * Margin);
    Picture& page = m_Pages.back();
    for (int y = 0; y < coverage.height; ++y) {
        std::uint32_t* row = page.bitmap.row(area.y + Margin + y) + area.x + Margin;
        for (int x = 0; x < coverage.width; ++x) row[x] = coverage.alpha[y * coverage.width + x] * 0x01010101u;
    }
    page.isTextureStale = true;
    return {&page, area, coverage.left - Margin, coverage.top - Margin};
}

PixelRect GlyphAtlas::Allocate(int width, int height) {
    if (m_Shelf.width + width > PageSize) m_Shelf = {0, m_Shelf.y + m_Shelf.height, 0, 0};
    if (m_Pages.empty() || m_Shelf.y + height > PageSize) {
        m_Pages.push_back({Bitmap(PageSize, PageSize)});
        m_Shelf = {};
    }
    const PixelRect area{m_Shelf.width, m_Shelf.y, width, height};
    m_Shelf.width += width;
    m_Shelf.height = std::max(m_Shelf.height, height);
    return area;
}

} // namespace Platform
