#include "platform/Sdl/FrameDamage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

namespace Platform {

using namespace Engine;

namespace {

// Going over the quads for the areas costs more than drawing the rest of the target beside them.
constexpr float LargestShareKept = 0.7f;
// Longer lists of changed items are taken as changed whole rather than compared item by item with each other.
constexpr std::size_t MostCompared = std::size_t{1} << 18;
// A smaller cover hides little, and finding whether its texels are opaque would cost more than it saves.
constexpr int SmallestCover = 16;

bool Overlap(const PixelRect& first, const PixelRect& second) {
    return !IsEmpty(Intersection(first, second));
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// The part itself if its pixels are there and every texel of it is opaque, or else the blocks wholly within it, if
/// every one of them was noted as opaque; otherwise nothing. The answer for each part is kept.
PixelRect OpaquePart(Picture& picture, const PixelRect& part) {
    for (const auto& [asked, opaque] : picture.opaqueParts)
        if (asked == part) return opaque;
    const Bitmap& bitmap = picture.bitmap;
    PixelRect opaque;
    if (part.x >= 0 && part.y >= 0 && part.x + part.width <= bitmap.width && part.y + part.height <= bitmap.height) {
        bool isOpaque = bitmap.pixels.size() == std::size_t(bitmap.width) * std::size_t(bitmap.height);
        for (int y = part.y; isOpaque && y < part.y + part.height; ++y) {
            const std::uint32_t* row = bitmap.row(y) + part.x;
            isOpaque = std::all_of(row, row + part.width, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
        }
        constexpr int Block = Bitmap::OpaqueBlock;
        const int left = (part.x + Block - 1) / Block, top = (part.y + Block - 1) / Block;
        const int right = (part.x + part.width) / Block, bottom = (part.y + part.height) / Block;
        bool isNoted = !isOpaque && !bitmap.opaqueBlocks.empty() && right > left && bottom > top;
        for (int y = top; isNoted && y < bottom; ++y)
            for (int x = left; isNoted && x < right; ++x)
                isNoted = bitmap.opaqueBlocks[std::size_t(y) * std::size_t(bitmap.blocksWide()) + std::size_t(x)];
        if (isOpaque) opaque = part;
        if (isNoted) opaque = {left * Block, top * Block, (right - left) * Block, (bottom - top) * Block};
    }
    picture.opaqueParts.emplace_back(part, opaque);
    return opaque;
}

std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
    constexpr std::uint64_t Odd = 0x9e3779b97f4a7c15;
    return digest ^ (value + Odd + (digest << 6) + (digest >> 2));
}

/// Both zeros are equal, and so are their digests.
std::uint64_t Mix(std::uint64_t digest, std::initializer_list<float> values) {
    for (const float value : values) digest = Mix(digest, value == 0 ? 0 : std::bit_cast<std::uint32_t>(value));
    return digest;
}

std::uint64_t DigestOf(const QuadShape& shape) {
    const Rect &source = shape.source, &area = shape.area;
    return Mix(std::bit_cast<std::uintptr_t>(shape.sprite),
               {source.x, source.y, source.width, source.height, area.x, area.y, area.width, area.height});
}

std::uint64_t DigestOf(const GlyphShape& shape) {
    const Glyph& glyph = shape.glyph;
    const std::uint64_t digest = Mix(Mix(Mix(1, glyph.code), glyph.face), (glyph.isMissing ? 2 : 0) + shape.isHollow);
    return Mix(digest, {glyph.advance, shape.pen.x, shape.pen.y, shape.size, shape.outline, shape.coverOutline,
                        shape.coverOffset.x, shape.coverOffset.y});
}

/// Items that are equal, drawn alike, have equal digests.
std::uint64_t DigestOf(const DrawItem& item, const PixelRect& bounds, const Picture* picture) {
    std::uint64_t digest = std::visit([](const auto& shape) { return DigestOf(shape); }, item.shape);
    const Affine& move = item.transform;
    digest = Mix(digest, {move.a, move.b, move.c, move.d, move.tx, move.ty, item.color.r, item.color.g, item.color.b,
                          item.color.a, item.clip.x, item.clip.y, item.clip.width, item.clip.height});
    digest = Mix(Mix(digest, static_cast<std::uint64_t>(item.blend)), std::bit_cast<std::uintptr_t>(picture));
    for (const int edge : {bounds.x, bounds.y, bounds.width, bounds.height})
        digest = Mix(digest, static_cast<std::uint32_t>(edge));
    return digest;
}

} // namespace

void AddDifference(const PixelRect& area, const PixelRect& cut, std::vector<PixelRect>& parts) {
    const int top = std::max(area.y, cut.y), bottom = std::min(area.y + area.height, cut.y + cut.height);
    const int left = std::max(area.x, cut.x), right = std::min(area.x + area.width, cut.x + cut.width);
    const auto add = [&parts](PixelRect part) {
        if (!IsEmpty(part)) parts.push_back(part);
    };
    add({area.x, area.y, area.width, top - area.y});
    add({area.x, bottom, area.width, area.y + area.height - bottom});
    add({area.x, top, left - area.x, bottom - top});
    add({right, top, area.x + area.width - right, bottom - top});
}

PixelRect Intersection(const PixelRect& first, const PixelRect& second) {
    const int left = std::max(first.x, second.x), top = std::max(first.y, second.y);
    const int right = std::min(first.x + first.width, second.x + second.width);
    const int bottom = std::min(first.y + first.height, second.y + second.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

PixelRect Union(const PixelRect& first, const PixelRect& second) {
    if (IsEmpty(first)) return second;
    if (IsEmpty(second)) return first;
    const int left = std::min(first.x, second.x), top = std::min(first.y, second.y);
    const int right = std::max(first.x + first.width, second.x + second.width);
    const int bottom = std::max(first.y + first.height, second.y + second.height);
    return {left, top, right - left, bottom - top};
}

PixelRect CoverOf(const ScreenQuad& quad) {
    const Affine& placement = quad.placement;
    if (quad.color.a != 1 || placement.b != 0 || placement.c != 0) return {};
    // The pixels whose centres lie within the part of the unit square given, less one on every side for rounding.
    const auto within = [&](Vec2 first, Vec2 last) {
        const Vec2 one = placement.Apply(first), other = placement.Apply(last);
        const float most = float(std::numeric_limits<int>::max() / 4);
        const auto pixel = [most](float at) { return static_cast<int>(std::clamp(at, -most, most)); };
        const int left = pixel(std::ceil(std::min(one.x, other.x) - 0.5f)) + 1;
        const int top = pixel(std::ceil(std::min(one.y, other.y) - 0.5f)) + 1;
        const int right = pixel(std::floor(std::max(one.x, other.x) - 0.5f)) - 1;
        const int bottom = pixel(std::floor(std::max(one.y, other.y) - 0.5f)) - 1;
        const PixelRect cover = Intersection({left, top, right + 1 - left, bottom + 1 - top}, quad.clip);
        return cover.width < SmallestCover || cover.height < SmallestCover ? PixelRect{} : cover;
    };
    if (!quad.picture) return within({0, 0}, {1, 1});
    // Filtering takes the two texels on either side of a sample: the samples that take only whole texels of the
    // source lie half a texel in from the first and the last of them.
    const Rect& source = quad.source;
    const Vec2 perTexel{1 / source.width, 1 / source.height};
    const auto inner = [&](const PixelRect& texels) {
        if (texels.width < 2 || texels.height < 2) return PixelRect{};
        return within(
            (Vec2{float(texels.x), float(texels.y)} + Vec2{0.5f, 0.5f} - source.min()) * perTexel,
            (Vec2{float(texels.x + texels.width), float(texels.y + texels.height)} - Vec2{0.5f, 0.5f} - source.min()) *
                perTexel);
    };
    const auto whole = [](float texel) { return static_cast<int>(std::clamp(texel, -1e6f, 1e6f)); };
    const int left = whole(std::ceil(source.x)), top = whole(std::ceil(source.y));
    const PixelRect texels{left, top, whole(std::floor(source.x + source.width)) - left,
                           whole(std::floor(source.y + source.height)) - top};
    // Too small a quad is not worth looking at its texels for.
    if (IsEmpty(inner(texels))) return {};
    return inner(OpaquePart(*quad.picture, texels));
}

PixelRect BoundsOf(const ScreenQuad& quad) {
    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 at = quad.placement.Apply(corner);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    // A pixel to spare on every side, for rounding and for filtering at the edges.
    const float most = float(std::numeric_limits<int>::max() / 4);
    const auto whole = [most](float pixels) { return static_cast<int>(std::clamp(pixels, -most, most)); };
    const int x = whole(std::floor(left)) - 1, y = whole(std::floor(top)) - 1;
    const PixelRect placed{x, y, whole(std::ceil(right)) + 1 - x, whole(std::ceil(bottom)) + 1 - y};
    return Intersection(placed, quad.clip);
}

const std::vector<PixelRect>& FrameDamage::Compare(const DrawList& list, const std::vector<ScreenQuad>& quads,
                                                   int width, int height) {
    const PixelRect target{0, 0, width, height};
    m_Drawn.assign(list.items.size(), Drawn{});
    m_QuadBounds.resize(quads.size());
    for (std::size_t index = 0; index < quads.size(); ++index) {
        const ScreenQuad& quad = quads[index];
        m_QuadBounds[index] = BoundsOf(quad);
        if (quad.item < 0) continue;
        Drawn& drawn = m_Drawn[static_cast<std::size_t>(quad.item)];
        drawn.bounds = Union(drawn.bounds, m_QuadBounds[index]);
        drawn.picture = quad.picture;
        // A glyph's page changes as text comes and goes.
        if (std::holds_alternative<QuadShape>(list.items[static_cast<std::size_t>(quad.item)].shape)) {
            const PixelRect cover = CoverOf(quad);
            if (AreaOf(cover) > AreaOf(drawn.cover)) drawn.cover = cover;
        }
    }
    m_Digests.resize(list.items.size());
    for (std::size_t index = 0; index < list.items.size(); ++index)
        m_Digests[index] = DigestOf(list.items[index], m_Drawn[index].bounds, m_Drawn[index].picture);

    m_Areas.Clear(target);
    m_UnchangedItems = 0;
    m_Same.assign(list.items.size(), -1);
    if (!m_HasLast || target != m_Target || list.background != m_Last.background) {
        m_Areas.Fill();
    } else {
        AddChanges(list.items);
    }
    m_Last.background = list.background;
    m_Last.items = list.items;
    m_LastDrawn.swap(m_Drawn);
    m_LastDigests.swap(m_Digests);
    m_Target = target;
    m_HasLast = true;
    return m_Areas.areas();
}

void FrameDamage::AddChanges(const std::vector<DrawItem>& items) {
    const std::vector<DrawItem>& before = m_Last.items;
    const auto same = [&](std::size_t old, std::size_t now) { return IsSame(old, now, items); };
    // What is alike at the back and at the front of both lists is left out, so that an item put in or taken away does
    // not count every item after it as changed.
    const std::size_t shorter = std::min(before.size(), items.size());
    std::size_t front = 0, back = 0;
    while (front < shorter && same(front, front)) ++front;
    while (back < shorter - front && same(before.size() - 1 - back, items.size() - 1 - back)) ++back;
    m_UnchangedItems = front;
    for (std::size_t index = 0; index < front; ++index) m_Same[index] = static_cast<int>(index);
    for (std::size_t index = 0; index < back; ++index)
        m_Same[items.size() - 1 - index] = static_cast<int>(before.size() - 1 - index);
    const std::size_t oldEnd = before.size() - back, newEnd = items.size() - back;

    // Between them, items that keep their order are left out too: where none of the others was or is drawn, the same
    // items cover every pixel in the same order. They are the longest run in common, in order, of both lists.
    const std::size_t olds = oldEnd - front, news = newEnd - front;
    if (olds * news > MostCompared) {
        for (std::size_t index = front; index < oldEnd; ++index) m_Areas.Add(m_LastDrawn[index].bounds);
        for (std::size_t index = front; index < newEnd; ++index) m_Areas.Add(m_Drawn[index].bounds);
        return Settle();
    }
    m_Common.assign((olds + 1) * (news + 1), 0);
    const auto common = [&](std::size_t old, std::size_t now) -> std::uint16_t& {
        return m_Common[old * (news + 1) + now];
    };
    for (std::size_t old = olds; old-- > 0;) {
        for (std::size_t now = news; now-- > 0;) {
            common(old, now) = same(front + old, front + now) ? static_cast<std::uint16_t>(common(old + 1, now + 1) + 1)
                                                              : std::max(common(old + 1, now), common(old, now + 1));
        }
    }
    m_OldChanged.assign(before.size(), false);
    m_NewChanged.assign(items.size(), false);
    std::size_t old = 0, now = 0;
    while (old < olds || now < news) {
        if (old < olds && now < news && same(front + old, front + now)) {
            m_Same[front + now] = static_cast<int>(front + old);
            ++old;
            ++now;
        } else if (now == news || (old < olds && common(old + 1, now) >= common(old, now + 1))) {
            m_OldChanged[front + old++] = true;
        } else {
            m_NewChanged[front + now++] = true;
        }
    }
    AddUncovered(m_LastDrawn, m_OldChanged);
    AddUncovered(m_Drawn, m_NewChanged);
    Settle();
}

void FrameDamage::AddUncovered(const std::vector<Drawn>& drawn, const std::vector<bool>& isChanged) {
    // Unchanged items keep their order among themselves in both frames, and where one of them covers a pixel, what
    // lies beneath it there is hidden in both. Whatever changes over it is added by itself.
    m_Covers.clear();
    for (std::size_t index = drawn.size(); index-- > 0;) {
        const Drawn& item = drawn[index];
        if (!isChanged[index]) {
            if (!IsEmpty(item.cover)) m_Covers.push_back(item.cover);
        } else if (std::ranges::none_of(m_Covers,
                                        [&item](const PixelRect& cover) { return Contains(cover, item.bounds); })) {
            m_Areas.Add(item.bounds);
        }
    }
}

bool FrameDamage::IsSame(std::size_t old, std::size_t now, const std::vector<DrawItem>& items) const {
    return m_LastDigests[old] == m_Digests[now] && m_LastDrawn[old] == m_Drawn[now] && m_Last.items[old] == items[now];
}

void FrameDamage::Settle() {
    if (float(m_Areas.Covered()) > LargestShareKept * float(AreaOf(m_Target))) m_Areas.Fill();
}

long PixelAreas::Covered() const {
    long covered = 0;
    for (const PixelRect& area : m_Areas) covered += AreaOf(area);
    return covered;
}

void PixelAreas::Add(PixelRect area) {
    // What other areas cover already is cut away, so that no pixel is drawn twice and two changes far apart along a
    // diagonal do not grow into the box around both.
    m_Pieces.assign(1, Intersection(area, m_Target));
    for (const PixelRect& other : m_Areas) {
        for (std::size_t index = m_Pieces.size(); index-- > 0;) {
            const PixelRect piece = m_Pieces[index];
            if (!Overlap(piece, other)) continue;
            m_Pieces.erase(m_Pieces.begin() + static_cast<std::ptrdiff_t>(index));
            AddDifference(piece, other, m_Pieces);
        }
    }
    for (const PixelRect& piece : m_Pieces)
        if (!IsEmpty(piece)) m_Areas.push_back(piece);
    while (m_Areas.size() > m_Most) MergeCheapestPair();
}

void PixelAreas::Absorb(PixelRect area) {
    // Overlapping areas become one, which leaves fewer of them.
    for (auto other = m_Areas.begin(); other != m_Areas.end();) {
        if (Overlap(area, *other)) {
            area = Union(area, *other);
            m_Areas.erase(other);
            other = m_Areas.begin();
        } else {
            ++other;
        }
    }
    m_Areas.push_back(area);
}

void PixelAreas::MergeCheapestPair() {
    std::size_t first = 0, second = 1;
    long leastWaste = std::numeric_limits<long>::max();
    for (std::size_t one = 0; one < m_Areas.size(); ++one) {
        for (std::size_t other = one + 1; other < m_Areas.size(); ++other) {
            const long waste =
                AreaOf(Union(m_Areas[one], m_Areas[other])) - AreaOf(m_Areas[one]) - AreaOf(m_Areas[other]);
            if (waste < leastWaste) std::tie(leastWaste, first, second) = std::tuple(waste, one, other);
        }
    }
    const PixelRect merged = Union(m_Areas[first], m_Areas[second]);
    m_Areas.erase(m_Areas.begin() + static_cast<std::ptrdiff_t>(second));
    m_Areas.erase(m_Areas.begin() + static_cast<std::ptrdiff_t>(first));
    // The union may reach over others.
    Absorb(merged);
}

} // namespace Platform
