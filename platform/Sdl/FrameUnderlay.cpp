#include "platform/Sdl/FrameUnderlay.h"

#include <algorithm>

namespace Platform {

namespace {

// A copy of the underlay costs about as much as drawing a layer over the areas that it is copied into: what it stands
// for there must cost clearly more.
constexpr float LeastLayersKept = 1.5f;
// Nor is a texture the size of the target worth keeping for less than this share of it a frame.
constexpr float LeastSaved = 0.1f;

/// The first quad of an item at or after `item`. The fills behind the items come first, and each item's quads follow
/// in the items' order.
std::size_t FirstQuadOf(const std::vector<ScreenQuad>& quads, std::size_t item) {
    const auto first = std::ranges::find_if(quads, [item](const ScreenQuad& quad) {
        return quad.item >= 0 && static_cast<std::size_t>(quad.item) >= item;
    });
    return static_cast<std::size_t>(first - quads.begin());
}

} // namespace

const std::vector<PixelRect>& FrameUnderlay::Compare(FrameDamage& damage, const Engine::DrawList& list,
                                                     const std::vector<ScreenQuad>& quads, int width, int height) {
    const std::vector<PixelRect>& areas = damage.Compare(list, quads, width, height);
    Update(damage, quads, areas, width, height);
    return areas;
}

void FrameUnderlay::Update(const FrameDamage& damage, const std::vector<ScreenQuad>& quads,
                           const std::vector<PixelRect>& areas, int width, int height) {
    const std::size_t unchanged = damage.unchangedItems();
    m_Redrawn.clear();
    if (unchanged < m_Items) LetGo(unchanged, damage, quads, areas, width, height);
    // Items that have stayed as they are over two frames are likely to stay for more.
    const std::size_t settled = std::min(unchanged, m_LastUnchanged);
    m_LastUnchanged = unchanged;
    m_FirstToDraw = isKept() ? FirstQuadOf(quads, m_Items) : 0;
    const std::size_t end = FirstQuadOf(quads, settled);
    m_MustDraw =
        settled > m_Items && IsWorthKeeping(damage.quadBounds(), areas, m_FirstToDraw, end, long{width} * height);
    if (m_MustDraw) {
        for (std::size_t item = m_Items; item < settled; ++item) m_HeldBounds.push_back(damage.boundsOf(item));
        m_Items = settled;
    }
    m_FirstAbove = isKept() ? FirstQuadOf(quads, m_Items) : 0;
}

// The items before the first that changed lie beneath the others as they did: drawn again with them alone where the
// others lay, the underlay holds what it would if it were made anew over the whole target. Made anew, it drew 1.4 to
// 1.9 Mpx more in each frame in which a rainbow's pass reserved its pieces, or an item near the board's back changed
// while many effects played over it.
void FrameUnderlay::LetGo(std::size_t unchanged, const FrameDamage& damage, const std::vector<ScreenQuad>& quads,
                          const std::vector<PixelRect>& areas, int width, int height) {
    const std::size_t end = FirstQuadOf(quads, unchanged);
    if (unchanged > 0 && IsWorthKeeping(damage.quadBounds(), areas, 0, end, long{width} * height)) {
        m_LetGo.Clear({0, 0, width, height});
        for (std::size_t item = unchanged; item < m_Items; ++item) m_LetGo.Add(m_HeldBounds[item]);
        m_Redrawn = m_LetGo.areas();
        m_Items = unchanged;
    } else {
        m_Items = 0;
    }
    m_HeldBounds.resize(m_Items);
}

void FrameUnderlay::Forget() {
    m_Items = 0;
    m_HeldBounds.clear();
    m_Redrawn.clear();
    m_LastUnchanged = 0;
    m_FirstAbove = 0;
    m_FirstToDraw = 0;
    m_MustDraw = false;
}

bool FrameUnderlay::IsWorthKeeping(const std::vector<PixelRect>& bounds, const std::vector<PixelRect>& areas,
                                   std::size_t first, std::size_t end, long targetArea) {
    long drawn = 0, copied = 0;
    for (const PixelRect& area : areas) {
        copied += AreaOf(area);
        for (std::size_t index = first; index < end; ++index) drawn += AreaOf(Intersection(bounds[index], area));
    }
    return float(drawn) > LeastLayersKept * float(copied) && float(drawn - copied) > LeastSaved * float(targetArea);
}

} // namespace Platform
