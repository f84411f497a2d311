#include "platform/Sdl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr int PageSize = 1024;
constexpr std::size_t PagesKept = 3;
constexpr int Margin = 1; // clear pixels around a glyph, for filtering to fade into
constexpr float OutlineSteps = 4;

// Stamps a soft-edged disc on every inked pixel of the rim; the inside is solid anyway.
GlyphCoverage Grow(const GlyphCoverage& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    GlyphCoverage grown{glyph.left - reach, glyph.top - reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.alpha.resize(std::size_t(grown.width) * grown.height);

    const auto alphaAt = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= glyph.width || y >= glyph.height ? 0 : glyph.alpha[y * glyph.width + x];
    };
    const auto stamp = [&](int x, int y, int extent, float edge) {
        for (int dy = -extent; dy <= extent; ++dy) {
            for (int dx = -extent; dx <= extent; ++dx) {
                const float cover = std::clamp(edge - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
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

} // namespace

void GlyphAtlas::BeginFrame() {
    if (m_Pages.size() <= PagesKept) return;
    m_Entries.clear();
    m_Pages.clear();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Engine::Glyph& glyph, int pixelsPerEm, float outline) {
    const auto steps = static_cast<std::uint16_t>(std::lround(outline * OutlineSteps));
    const std::uint64_t key =
        std::uint64_t{glyph.face} << 56 | std::uint64_t{glyph.code} << 32 | std::uint64_t(pixelsPerEm) << 16 | steps;
    if (const auto known = m_Entries.find(key); known != m_Entries.end()) return known->second;

    const GlyphCoverage coverage = m_Fonts.Rasterise(glyph, pixelsPerEm);
    if (coverage.alpha.empty()) return m_Entries[key];
    return m_Entries[key] = Add(steps > 0 ? Grow(coverage, float(steps) / OutlineSteps) : coverage);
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
