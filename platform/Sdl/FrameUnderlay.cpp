#include "platform/Sdl/FrameUnderlay.h"

#include <algorithm>

namespace Platform {

namespace {

// A copy of the underlay costs about as much as drawing a layer over the whole target: what it stands for must cost
// clearly more.
constexpr float LeastLayersKept = 1.5f;

/// The first quad of an item at or after `item`. The fills behind the items come first, and each item's quads follow
/// in the items' order.
std::size_t FirstQuadOf(const std::vector<ScreenQuad>& quads, std::size_t item) {
    const auto first = std::ranges::find_if(quads, [item](const ScreenQuad& quad) {
        return quad.item >= 0 && static_cast<std::size_t>(quad.item) >= item;
    });
    return static_cast<std::size_t>(first - quads.begin());
}

} // namespace

void FrameUnderlay::Update(const FrameDamage& damage, const std::vector<ScreenQuad>& quads,
                           const std::vector<PixelRect>& areas, int width, int height) {
    const PixelRect target{0, 0, width, height};
    const bool isWhole = areas.size() == 1 && areas.front() == target;
    const std::size_t unchanged = damage.unchangedItems();
    // Beside a frame that changes only some of the target, the canvas keeps the rest, and the underlay's memory is
    // let go.
    if (unchanged < m_Items || !isWhole) m_Items = 0;
    // Items that have stayed as they are over two frames are likely to stay for more.
    const std::size_t settled = std::min(unchanged, m_LastUnchanged);
    m_LastUnchanged = unchanged;
    m_FirstToDraw = isKept() ? FirstQuadOf(quads, m_Items) : 0;
    const std::size_t end = FirstQuadOf(quads, settled);
    m_MustDraw = isWhole && settled > m_Items && IsWorthKeeping(quads, m_FirstToDraw, end, long{width} * height);
    if (m_MustDraw) m_Items = settled;
    m_FirstAbove = isKept() ? FirstQuadOf(quads, m_Items) : 0;
}

void FrameUnderlay::Forget() {
    m_Items = 0;
    m_LastUnchanged = 0;
    m_FirstAbove = 0;
    m_FirstToDraw = 0;
    m_MustDraw = false;
}

bool FrameUnderlay::IsWorthKeeping(const std::vector<ScreenQuad>& quads, std::size_t first, std::size_t end,
                                   long targetArea) {
    long drawn = 0;
    for (std::size_t index = first; index < end; ++index) {
        const PixelRect bounds = BoundsOf(quads[index]);
        if (!IsEmpty(bounds)) drawn += long{bounds.width} * bounds.height;
    }
    return float(drawn) > LeastLayersKept * float(targetArea);
}

} // namespace Platform
