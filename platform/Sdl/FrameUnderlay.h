#pragma once

#include "platform/Sdl/FrameDamage.h"

namespace Platform {

/// What lies under the items that move, kept on a target of its own while it stays as it is. A frame that changes most
/// of the screen, as a dialog's rays and confetti over a still stage do, is then a copy of it and the items above,
/// rather than every item of the stage drawn again.
class FrameUnderlay {
public:
    /// Decides, once the damage has compared the frame whose quads these are, whether the underlay still holds and
    /// whether it is to be drawn on now. It is drawn when the frame changes most of the target while its first items
    /// have stayed as they are for two frames in a row, and are worth keeping; it lasts until one of them changes or a
    /// frame changes less, and takes in more of them once those are worth it by themselves.
    void Update(const FrameDamage& damage, const std::vector<ScreenQuad>& quads, const std::vector<PixelRect>& areas,
                int width, int height);
    /// Whether the quads from `firstToDraw` to `firstAbove` are to be drawn on the underlay, over the whole target,
    /// before the frame: over what it holds, or from the first quad on a new one.
    bool mustDraw() const { return m_MustDraw; }
    std::size_t firstToDraw() const { return m_FirstToDraw; }
    /// Whether the underlay holds what the frame's quads before `firstAbove` draw: each area of the frame is then a
    /// copy of it with the quads from there on over it.
    bool isKept() const { return m_Items > 0; }
    /// The frame's first quad that is drawn over the underlay; 0 while none is kept.
    std::size_t firstAbove() const { return m_FirstAbove; }
    /// What the underlay held has been lost.
    void Forget();

private:
    static bool IsWorthKeeping(const std::vector<ScreenQuad>& quads, std::size_t first, std::size_t end,
                               long targetArea);

    std::size_t m_Items = 0;
    std::size_t m_LastUnchanged = 0;
    std::size_t m_FirstAbove = 0;
    std::size_t m_FirstToDraw = 0;
    bool m_MustDraw = false;
};

} // namespace Platform
