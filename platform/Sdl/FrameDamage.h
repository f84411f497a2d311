#pragma once

#include "platform/Sdl/FramePlanner.h"

#include <cstdint>

namespace Platform {

/// Parts of a target that do not overlap, at most so many: each one added is cut to what the others leave of it, and
/// while there are too many, the two whose box around both adds the fewest pixels become that box.
class PixelAreas {
public:
    explicit PixelAreas(std::size_t most) : m_Most(most) {}

    void Clear(const PixelRect& target) {
        m_Target = target;
        m_Areas.clear();
    }
    void Add(PixelRect area);
    /// The whole target, as one.
    void Fill() { m_Areas.assign(1, m_Target); }
    const std::vector<PixelRect>& areas() const { return m_Areas; }
    long Covered() const;

private:
    void Absorb(PixelRect area);
    void MergeCheapestPair();

    std::size_t m_Most;
    PixelRect m_Target;
    std::vector<PixelRect> m_Areas;
    std::vector<PixelRect> m_Pieces;
};

/// The parts of a target whose pixels may differ from the frame drawn on it before, found from what changed in the
/// draw list, so that the rest of the target can be kept as it is.
class FrameDamage {
public:
    /// At most this many areas come back: each costs the stand-in for the graphics card a pass over the quads that
    /// reach into it, and more would cost more than they save.
    static constexpr std::size_t MostAreas = 8;

    /// Compares the frame with the last one given, whose quads came from its items. The areas, which do not overlap,
    /// cover every pixel that may have changed; they are the whole target for the first frame, after `Forget` or a
    /// change of size, or when little would be kept.
    const std::vector<PixelRect>& Compare(const Engine::DrawList& list, const std::vector<ScreenQuad>& quads, int width,
                                          int height);
    /// The next frame is drawn whole: what was drawn last has been lost.
    void Forget() { m_HasLast = false; }
    /// How many items at the back of the frame last compared are as they were in the frame before, drawn alike. None
    /// when that frame was drawn whole for want of one before it to compare with.
    std::size_t unchangedItems() const { return m_UnchangedItems; }
    /// `BoundsOf` each quad of the frame last compared, by its index.
    const std::vector<PixelRect>& quadBounds() const { return m_QuadBounds; }
    /// For each item of the frame last compared, the index of the item of the frame before that it is, alike and drawn
    /// alike, or -1 if it changed, came or was not compared.
    const std::vector<int>& sameItems() const { return m_Same; }
    /// What the item of the frame last compared may touch, and the part of it that it alone decides.
    const PixelRect& boundsOf(std::size_t item) const { return m_LastDrawn[item].bounds; }
    const PixelRect& coverOf(std::size_t item) const { return m_LastDrawn[item].cover; }

private:
    /// Where an item was drawn, and from which picture: an item that is alike may yet draw differently, as one whose
    /// page was not ready does. Within its cover, what lies beneath it does not show.
    struct Drawn {
        PixelRect bounds;
        const Picture* picture = nullptr;
        PixelRect cover;

        bool operator==(const Drawn&) const = default;
    };

    void AddChanges(const std::vector<Engine::DrawItem>& items);
    /// Adds where the changed items of one frame were drawn, but for those that an unchanged item in front of them
    /// covers: the pixels there show that item and what lies over it in both frames.
    void AddUncovered(const std::vector<Drawn>& drawn, const std::vector<bool>& isChanged);
    bool IsSame(std::size_t old, std::size_t now, const std::vector<Engine::DrawItem>& items) const;
    /// Draws the whole target again if the areas cover most of it.
    void Settle();

    Engine::DrawList m_Last;
    std::vector<Drawn> m_LastDrawn;
    std::vector<Drawn> m_Drawn;
    /// A digest of each item and of how it was drawn: items whose digests differ are not alike, so most comparisons
    /// of the longest run in common need not look further.
    std::vector<std::uint64_t> m_LastDigests;
    std::vector<std::uint64_t> m_Digests;
    std::vector<PixelRect> m_QuadBounds;
    PixelAreas m_Areas{MostAreas};
    std::vector<std::uint16_t> m_Common;
    std::vector<bool> m_OldChanged;
    std::vector<bool> m_NewChanged;
    std::vector<PixelRect> m_Covers;
    std::vector<int> m_Same;
    PixelRect m_Target;
    std::size_t m_UnchangedItems = 0;
    bool m_HasLast = false;
};

/// The pixels of the target that the quad may touch: its clip, and within that its placement with a pixel to spare.
PixelRect BoundsOf(const ScreenQuad& quad);
/// The pixels of the target that the quad alone decides, whatever lies beneath it, with a pixel to spare: where its
/// colour is opaque and, for a picture, every texel that filtering takes is. Empty where it may let anything through.
PixelRect CoverOf(const ScreenQuad& quad);
PixelRect Intersection(const PixelRect& first, const PixelRect& second);
/// Adds the parts of `area` outside `cut`, which overlaps it: at most a band above, one below, and one on each side
/// between them.
void AddDifference(const PixelRect& area, const PixelRect& cut, std::vector<PixelRect>& parts);
PixelRect Union(const PixelRect& first, const PixelRect& second);
inline bool IsEmpty(const PixelRect& area) {
    return area.width <= 0 || area.height <= 0;
}
inline long AreaOf(const PixelRect& area) {
    return IsEmpty(area) ? 0 : long{area.width} * area.height;
}

} // namespace Platform
