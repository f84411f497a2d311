#pragma once

#include "platform/Sdl/FrameDamage.h"

#include <cstdint>
#include <span>

namespace Platform {

/// Gathers a frame's quads into calls to the graphics card, each of one picture and one clip, which draw the same
/// pixels as the quads one by one in their order: a quad joins an earlier call of its picture and clip when nothing
/// drawn between them reaches where it does. Each call costs the stand-in for a card more than many of the small quads
/// in it, as sparks, confetti and the letters of a text, which come between other pictures.
class QuadBatches {
public:
    struct Batch {
        const Picture* picture = nullptr;
        PixelRect clip;
        PixelRect bounds; ///< What its quads may touch.
        std::vector<std::uint32_t> quads;
        std::vector<PixelRect> quadBounds; ///< What each of them may touch.
    };

    void Clear() { m_Count = 0; }
    /// The quad at this index of the frame, which may touch `bounds` within the clip.
    void Add(std::uint32_t quad, const Picture* picture, const PixelRect& clip, const PixelRect& bounds);
    /// In the order to draw them.
    std::span<const Batch> batches() const { return {m_Batches.data(), m_Count}; }

private:
    /// How many quads a quad may pass to join a call: more would cost more to look at than they save.
    static constexpr std::size_t MostPassed = 256;

    /// Whether the quad may be drawn before the batch's quads.
    static bool MayPass(const Batch& batch, const PixelRect& bounds);

    std::vector<Batch> m_Batches; ///< The first `m_Count` are this frame's; the rest keep their memory for the next.
    std::size_t m_Count = 0;
};

} // namespace Platform
