#include "platform/Sdl/GlyphAtlas.h"

#include "platform/Sdl/GlyphOutline.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform {
namespace {

constexpr int PageSize = 1024;
/// Rows left on the page being filled below which the next is near: a screen's new text takes a few rows of glyphs at
/// a time, and some screens' first frames take hundreds.
constexpr int RowsLeftNearTheEnd = PageSize / 4;
constexpr std::size_t PagesKept = 3;
constexpr int Margin = 1; // clear pixels around a glyph, for filtering to fade into
constexpr float OutlineSteps = 4;
constexpr int MostShift = 127;

std::uint16_t OutlineKey(float outline) {
    return static_cast<std::uint16_t>(std::lround(outline * OutlineSteps));
}

std::uint64_t ShapeKey(const Engine::Glyph& glyph, int pixelsPerEm, std::uint16_t steps) {
    // Sizes and outlines are far below their fields' limits.
    return std::uint64_t{glyph.face} << 56 | std::uint64_t{glyph.code} << 32 | std::uint64_t(pixelsPerEm) << 16 | steps;
}

/// A clear page that takes memory only where glyphs are written: a page made ahead lies unused for minutes, and most of
/// the page being filled stays clear for as long.
Bitmap FreshPage() {
    Bitmap page(PageSize, PageSize);
    // What the system hands back in place of the cleared memory, as it is first written, is clear as well.
    const std::uintptr_t systemPage = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(page.pixels.data());
    const std::uintptr_t first = (begin + systemPage - 1) / systemPage * systemPage;
    const std::uintptr_t end = (begin + page.pixels.size() * sizeof(std::uint32_t)) / systemPage * systemPage;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    return page;
}

std::future<Bitmap> MakePage() {
    return std::async(std::launch::async, FreshPage);
}

/// Frees `used` on another thread, and hands on the page that `spare` makes.
std::future<Bitmap> FreeBeside(std::future<Bitmap> spare, Bitmap used) {
    return std::async(std::launch::async, [spare = std::move(spare), used = std::move(used)]() mutable {
        std::vector<std::uint32_t>().swap(used.pixels);
        return spare.get();
    });
}

} // namespace

GlyphAtlas::GlyphAtlas(SdlFonts& fonts) : m_Fonts(fonts), m_SparePage(MakePage()) {}

void GlyphAtlas::BeginFrame() {
    m_Shapes.clear();
    ++m_Frame;
    while (m_Pages.size() > PagesKept) {
        const auto unused = std::ranges::min_element(m_Pages, {}, &Page::lastUsed);
        // Pages that the last frame drew from are all kept: letting one go would only make it again.
        if (unused->lastUsed + 1 >= m_Frame) break;
        Release(*unused);
        m_Pages.erase(unused);
    }
}

void GlyphAtlas::LoseCard() {
    for (auto page = m_Pages.begin(); page != m_Pages.end();) {
        if (page->picture.LoseTexture()) {
            ++page;
            continue;
        }
        Release(*page);
        page = m_Pages.erase(page);
    }
}

bool GlyphAtlas::startsPageSoon() const {
    return m_Pages.empty() || PageSize - (m_Shelf.y + m_Shelf.height) <= RowsLeftNearTheEnd;
}

void GlyphAtlas::Release(Page& page) {
    std::erase_if(m_Entries, [&](const auto& entry) { return entry.second.page == &page; });
    // The shelf is on the last page; once that goes, the next glyph starts a new one.
    if (&page == &m_Pages.back()) m_Shelf = {0, PageSize, 0, 0};
    // Handing the page's memory back to the system takes milliseconds too.
    m_SparePage = FreeBeside(std::move(m_SparePage), std::move(page.picture.bitmap));
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Engine::Glyph& glyph, int pixelsPerEm, float outline,
                                          std::optional<Cover> cover) {
    const std::uint16_t steps = OutlineKey(outline);
    const std::uint16_t coverSteps = cover ? OutlineKey(cover->outline) : 0;
    const auto shift = [](int pixels) { return std::uint64_t(std::clamp(pixels, -MostShift, MostShift) + MostShift); };
    const std::uint64_t coverKey =
        cover ? 1 | std::uint64_t{coverSteps} << 1 | shift(cover->right) << 17 | shift(cover->down) << 25 : 0;
    const Key key{ShapeKey(glyph, pixelsPerEm, steps), coverKey};
    auto known = m_Entries.find(key);
    if (known == m_Entries.end()) {
        const GlyphCoverage& shape = Shape(glyph, pixelsPerEm, steps);
        if (!cover || shape.alpha.empty()) {
            known = m_Entries.emplace(key, Add(shape)).first;
        } else {
            GlyphCoverage hollow = shape;
            Hollow(hollow, Shape(glyph, pixelsPerEm, coverSteps), cover->right, cover->down);
            known = m_Entries.emplace(key, Add(hollow)).first;
        }
    }
    if (known->second.page) known->second.page->lastUsed = m_Frame;
    return known->second.entry;
}

const GlyphCoverage& GlyphAtlas::Shape(const Engine::Glyph& glyph, int pixelsPerEm, std::uint16_t steps) {
    const std::uint64_t key = ShapeKey(glyph, pixelsPerEm, steps);
    if (const auto known = m_Shapes.find(key); known != m_Shapes.end()) return known->second;
    if (steps == 0) return m_Shapes[key] = m_Fonts.Rasterise(glyph, pixelsPerEm);
    const GlyphCoverage& plain = Shape(glyph, pixelsPerEm, 0);
    return m_Shapes[key] = plain.alpha.empty() ? plain : Outlined(plain, float(steps) / OutlineSteps);
}

GlyphAtlas::Slot GlyphAtlas::Add(const GlyphCoverage& coverage) {
    if (coverage.alpha.empty() || std::max(coverage.width, coverage.height) + 2 * Margin > PageSize) return {};
    const PixelRect area = Allocate(coverage.width + 2 * Margin, coverage.height + 2 * Margin);
    Page& page = m_Pages.back();
    for (int y = 0; y < coverage.height; ++y) {
        std::uint32_t* row = page.picture.bitmap.row(area.y + Margin + y) + area.x + Margin;
        for (int x = 0; x < coverage.width; ++x) row[x] = coverage.alpha[y * coverage.width + x] * 0x01010101u;
    }
    page.picture.MarkStale(area.y, area.y + area.height);
    return {{&page.picture, area, coverage.left - Margin, coverage.top - Margin}, &page};
}

void GlyphAtlas::SealLastPage() {
    // Nothing is added to a page once the next one is started: the card's copy is all that is drawn from, so its
    // pixels go once it is on the card, or now if it is there already.
    Picture& full = m_Pages.back().picture;
    full.keepsPixels = false;
    if (full.texture && !full.isTextureStale) {
        Bitmap pixels;
        std::swap(pixels.pixels, full.bitmap.pixels);
        m_SparePage = FreeBeside(std::move(m_SparePage), std::move(pixels));
    }
}

PixelRect GlyphAtlas::Allocate(int width, int height) {
    if (m_Shelf.width + width > PageSize) m_Shelf = {0, m_Shelf.y + m_Shelf.height, 0, 0};
    if (m_Pages.empty() || m_Shelf.y + height > PageSize) {
        Bitmap fresh = m_SparePage.get();
        m_SparePage = MakePage();
        if (!m_Pages.empty()) SealLastPage();
        m_Pages.push_back({{.bitmap = std::move(fresh), .isClear = true}});
        m_Shelf = {};
    }
    const PixelRect area{m_Shelf.width, m_Shelf.y, width, height};
    m_Shelf.width += width;
    m_Shelf.height = std::max(m_Shelf.height, height);
    return area;
}

} // namespace Platform
