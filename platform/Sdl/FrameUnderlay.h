#pragma once

#include "platform/Sdl/FrameDamage.h"

namespace Platform {

/// What lies under the items that move, kept on a target of its own while it stays as it is. Each area that a frame
/// draws again is then a copy of it and the items above, rather than every item beneath drawn again: the still stage
/// under a dialog's rays and confetti, which change most of the screen, or the room behind the store's walking
/// customers and the title's falling petals.
class FrameUnderlay {
public:
    /// Compares the frame whose quads these are with the last one, through the damage, whose areas come back, and
    /// decides whether the underlay still holds and whether it is to be drawn on now: for every frame, even one that
    /// shows nothing new, which may yet change what the underlay holds beneath an item that covers it. It is drawn when
    /// the frame's first items have stayed as they are for two frames in a row and are worth keeping, as they are when
    /// they draw clearly more in the areas than a copy would; it lasts until one of them changes, when it lets go of
    /// that one and those after it, and takes in more of them once those are worth it by themselves.
    const std::vector<PixelRect>& Compare(FrameDamage& damage, const Engine::DrawList& list,
                                          const std::vector<ScreenQuad>& quads, int width, int height);
    /// Whether the quads from `firstToDraw` to `firstAbove` are to be drawn on the underlay, over the whole target,
    /// before the frame: over what it holds, or from the first quad on a new one.
    bool mustDraw() const { return m_MustDraw; }
    std::size_t firstToDraw() const { return m_FirstToDraw; }
    /// Where the underlay is to be drawn again before the frame, from the first quad up to `firstAbove`, each quad
    /// clipped to the area: where items that it held lay, which have changed, or come after one that has. It keeps
    /// those before them, and is drawn again only where the others lay, rather than whole.
    const std::vector<PixelRect>& redrawn() const { return m_Redrawn; }
    /// Whether the underlay holds what the frame's quads before `firstAbove` draw: each area of the frame is then a
    /// copy of it with the quads from there on over it.
    bool isKept() const { return m_Items > 0; }
    /// How many items at the back of the frame it holds.
    std::size_t heldItems() const { return m_Items; }
    /// The frame's first quad that is drawn over the underlay; 0 while none is kept.
    std::size_t firstAbove() const { return m_FirstAbove; }
    /// What the underlay held has been lost.
    void Forget();

private:
    void Update(const FrameDamage& damage, const std::vector<ScreenQuad>& quads, const std::vector<PixelRect>& areas,
                int width, int height);
    /// Lets go of the items that it held from `unchanged` on, or of all of them if those before are not worth keeping.
    void LetGo(std::size_t unchanged, const FrameDamage& damage, const std::vector<ScreenQuad>& quads,
               const std::vector<PixelRect>& areas, int width, int height);
    /// Whether the quads from `first` to `end`, which may touch `bounds`, cost clearly more to draw in the areas than a
    /// copy of them.
    static bool IsWorthKeeping(const std::vector<PixelRect>& bounds, const std::vector<PixelRect>& areas,
                               std::size_t first, std::size_t end, long targetArea);

    std::size_t m_Items = 0;
    /// What each item that it holds may touch, as it was drawn on it.
    std::vector<PixelRect> m_HeldBounds;
    PixelAreas m_LetGo{FrameDamage::MostAreas};
    std::vector<PixelRect> m_Redrawn;
    std::size_t m_LastUnchanged = 0;
    std::size_t m_FirstAbove = 0;
    std::size_t m_FirstToDraw = 0;
    bool m_MustDraw = false;
};

} // namespace Platform
