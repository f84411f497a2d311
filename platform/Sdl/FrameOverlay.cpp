#include "platform/Sdl/FrameOverlay.h"

#include <algorithm>

namespace Platform {

namespace {

// A blended copy costs about as much as a layer drawn over the areas that it is copied into, and the items that it
// stands for cost more than their pixels, in calls of the card: what they draw there need only be more than the copy. A
// target the size of the screen is not worth keeping for less than a tenth of it a frame.
constexpr float LeastLayersKept = 1.0f;
constexpr float LeastSaved = 0.1f;
// A frame whose moving items reach under the held ones draws them all itself; after this many in a row, the moving
// items are taken to stay there, and the overlay goes.
constexpr int MostFramesUnused = 8;
// Each crossing costs a pass over the quads that reach into it, drawn again whole: past these, a frame is drawn without
// the overlay.
constexpr std::size_t MostCrossings = 8;
constexpr float MostCrossed = 0.25f;

bool Overlap(const PixelRect& first, const PixelRect& second) {
    return !IsEmpty(Intersection(first, second));
}

} // namespace

void FrameOverlay::Update(const FrameDamage& damage, const std::vector<ScreenQuad>& quads,
                          const std::vector<PixelRect>& areas, std::size_t firstItem, int width, int height) {
    const std::vector<int>& same = damage.sameItems();
    m_MustDraw = false;
    m_IsUsed = false;
    if (isKept()) Follow(same, firstItem);
    if (!isKept()) Choose(damage, quads, areas, firstItem, {0, 0, width, height});
    m_WasSame.assign(same.size(), false);
    for (std::size_t index = 0; index < same.size(); ++index) m_WasSame[index] = same[index] >= 0;
    if (!isKept()) return m_Held.clear();
    Hold(quads, same.size());
    m_IsUsed = FindCrossings(damage, long{width} * height);
    m_FramesUnused = m_IsUsed ? 0 : m_FramesUnused + 1;
    if (m_FramesUnused > MostFramesUnused) {
        m_Items.clear();
        m_Held.clear();
    }
}

void FrameOverlay::Follow(const std::vector<int>& same, std::size_t firstItem) {
    // Each held item is found again in this frame as the one that is it, alike; if one is not, the overlay is gone.
    m_Now.assign(m_Held.size(), -1);
    for (std::size_t index = 0; index < same.size(); ++index)
        if (same[index] >= 0 && static_cast<std::size_t>(same[index]) < m_Now.size())
            m_Now[static_cast<std::size_t>(same[index])] = static_cast<int>(index);
    for (std::size_t& item : m_Items) {
        const int now = m_Now[item];
        if (now < 0 || static_cast<std::size_t>(now) < firstItem) return m_Items.clear();
        item = static_cast<std::size_t>(now);
    }
}

void FrameOverlay::Choose(const FrameDamage& damage, const std::vector<ScreenQuad>& quads,
                          const std::vector<PixelRect>& areas, std::size_t firstItem, const PixelRect& target) {
    const long targetArea = AreaOf(target);
    const std::vector<int>& same = damage.sameItems();
    const auto hasStayed = [&](std::size_t item) {
        const int before = same[item];
        return before >= 0 && static_cast<std::size_t>(before) < m_WasSame.size() &&
               m_WasSame[static_cast<std::size_t>(before)];
    };
    // Those beneath the first that moves are drawn before the copy as they are.
    std::size_t first = firstItem;
    while (first < same.size() && hasStayed(first)) ++first;
    std::vector<std::size_t> items;
    for (std::size_t item = first; item < same.size(); ++item)
        if (hasStayed(item)) items.push_back(item);
    if (items.empty()) return;
    m_Items = std::move(items);
    Hold(quads, same.size());
    m_Parts.Clear(target);
    m_Cover = {};
    for (const std::size_t item : m_Items) {
        m_Parts.Add(damage.boundsOf(item));
        if (AreaOf(damage.coverOf(item)) > AreaOf(m_Cover)) m_Cover = damage.coverOf(item);
    }
    // What the held quads draw in the areas, against a copy of them there and every item drawn again where the items
    // that move reach under them.
    long drawn = 0, copied = 0;
    const std::vector<PixelRect>& quadBounds = damage.quadBounds();
    for (std::size_t index = m_FirstQuad; index < quads.size(); ++index)
        if (holds(quads[index]))
            for (const PixelRect& area : areas) drawn += AreaOf(Intersection(quadBounds[index], area));
    const bool isClear = FindCrossings(damage, targetArea);
    for (const PixelRect& area : areas) {
        for (const PixelRect& part : m_Parts.areas()) copied += AreaOf(Intersection(part, area));
        for (const PixelRect& crossing : m_Crossings) copied += AreaOf(Intersection(crossing, area));
    }
    if (!isClear || float(drawn) <= LeastLayersKept * float(copied) ||
        float(drawn - copied) <= LeastSaved * float(targetArea))
        return m_Items.clear();
    m_MustDraw = true;
    m_FramesUnused = 0;
}

void FrameOverlay::Hold(const std::vector<ScreenQuad>& quads, std::size_t itemCount) {
    m_Held.assign(itemCount, false);
    for (const std::size_t item : m_Items) m_Held[item] = true;
    const auto first = std::ranges::find_if(quads, [this](const ScreenQuad& quad) { return holds(quad); });
    m_FirstQuad = static_cast<std::size_t>(first - quads.begin());
}

bool FrameOverlay::FindCrossings(const FrameDamage& damage, long targetArea) {
    // From the top held item down: where one that is not held, between them, reaches under one above it.
    m_Crossings.clear();
    m_HeldAbove.clear();
    PixelRect above;
    long crossed = 0;
    for (std::size_t item = m_Items.back() + 1; item-- > m_Items.front();) {
        const PixelRect& bounds = damage.boundsOf(item);
        if (m_Held[item]) {
            if (!IsEmpty(bounds)) m_HeldAbove.push_back(bounds);
            above = Union(above, bounds);
            continue;
        }
        if (!Overlap(bounds, above)) continue;
        PixelRect crossing;
        for (const PixelRect& held : m_HeldAbove) crossing = Union(crossing, Intersection(held, bounds));
        if (IsEmpty(crossing)) continue;
        // Crossings that overlap become one.
        for (std::size_t index = m_Crossings.size(); index-- > 0;) {
            if (!Overlap(m_Crossings[index], crossing)) continue;
            crossing = Union(crossing, m_Crossings[index]);
            m_Crossings.erase(m_Crossings.begin() + static_cast<std::ptrdiff_t>(index));
        }
        m_Crossings.push_back(crossing);
        if (m_Crossings.size() > MostCrossings) return false;
    }
    for (const PixelRect& crossing : m_Crossings) crossed += AreaOf(crossing);
    return float(crossed) <= MostCrossed * float(targetArea);
}

void FrameOverlay::Forget() {
    m_Items.clear();
    m_Held.clear();
    m_WasSame.clear();
    m_Crossings.clear();
    m_FramesUnused = 0;
    m_MustDraw = false;
    m_IsUsed = false;
}

} // namespace Platform
