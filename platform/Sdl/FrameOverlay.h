#pragma once

#include "platform/Sdl/FrameDamage.h"

namespace Platform {

/// What stays still over the items that move, kept on a clear target of its own while it stays as it is: the wreath,
/// the panel, the ribbon and the texts of a dialog over its turning rays. Each area that a frame draws again then takes
/// one copy of it, blended over what lies beneath, in place of all of those items drawn again. Items that move among
/// them are drawn after the copy, in their order, which draws what they drew but where one of them reaches under a held
/// item above it: there every item is drawn again. Blended in one copy rather than one by one, a pixel where held items
/// overlap may round a level differently.
class FrameOverlay {
public:
    /// Decides for the frame that the damage has just compared whether the overlay holds, is to be drawn now, and is
    /// copied into this frame's areas: for every frame, even one that shows nothing new. `firstItem` is the first item
    /// above what the underlay holds. The items above the first one after it that moves, which have stayed as they are
    /// for two frames, are drawn on it when they draw clearly more in the areas than a copy of them would; it lasts
    /// until one of them changes, or while the items that move reach under them too much, for some frames in a row.
    void Update(const FrameDamage& damage, const std::vector<ScreenQuad>& quads, const std::vector<PixelRect>& areas,
                std::size_t firstItem, int width, int height);
    bool isKept() const { return !m_Items.empty(); }
    /// Whether the quads that it holds are to be drawn on the cleared target, over the whole of it, before the frame.
    bool mustDraw() const { return m_MustDraw; }
    /// Whether this frame's areas take a copy of it in place of the quads that it holds.
    bool isUsed() const { return m_IsUsed; }
    /// Whether the quad of this frame is one of those it holds.
    bool holds(const ScreenQuad& quad) const {
        return quad.item >= 0 && static_cast<std::size_t>(quad.item) < m_Held.size() &&
               m_Held[static_cast<std::size_t>(quad.item)];
    }
    /// The copy goes in before this quad of the frame, the first that it holds.
    std::size_t firstQuad() const { return m_FirstQuad; }
    /// Parts of the target that do not overlap and hold what the quads that it holds may touch.
    const std::vector<PixelRect>& parts() const { return m_Parts.areas(); }
    /// The largest part of the target that one held item alone decides, whatever lies beneath it: there the overlay
    /// is opaque, and nothing beneath it need be drawn.
    const PixelRect& cover() const { return m_Cover; }
    /// Where, in this frame, an item that it does not hold, drawn after the copy, reaches under one that it holds
    /// above it: there every item is drawn again after the rest of the area, over a copy of the underlay or the fills
    /// behind them all.
    const std::vector<PixelRect>& crossings() const { return m_Crossings; }
    /// What the overlay held has been lost.
    void Forget();

private:
    void Follow(const std::vector<int>& same, std::size_t firstItem);
    void Choose(const FrameDamage& damage, const std::vector<ScreenQuad>& quads, const std::vector<PixelRect>& areas,
                std::size_t firstItem, const PixelRect& target);
    /// Finds where items between the held ones that are not held reach where held items above them do; false if they
    /// do so in too many places, or too much of the target.
    bool FindCrossings(const FrameDamage& damage, long targetArea);
    void Hold(const std::vector<ScreenQuad>& quads, std::size_t itemCount);

    /// The held items, by their index in this frame, in order.
    std::vector<std::size_t> m_Items;
    std::vector<bool> m_Held;
    /// For each item of the frame before, whether it was as it had been in the frame before that.
    std::vector<bool> m_WasSame;
    std::vector<int> m_Now;
    std::vector<PixelRect> m_Crossings;
    std::vector<PixelRect> m_HeldAbove;
    std::size_t m_FirstQuad = 0;
    /// A copy of each costs a call of the card.
    PixelAreas m_Parts{4};
    PixelRect m_Cover;
    int m_FramesUnused = 0;
    bool m_MustDraw = false;
    bool m_IsUsed = false;
};

} // namespace Platform
