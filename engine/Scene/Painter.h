#pragma once

#include "engine/Scene/DrawList.h"

#include <span>

namespace Engine {

/// Adds a graphic's shapes to the frame. Lengths are those of the graphic's node; the opacity, tint and clipping of the
/// nodes above are applied here. What cannot be seen is left out.
class Painter {
public:
    /// `clips` are the parts of the screen that may be drawn on, and do not overlap.
    Painter(DrawList& list, const Affine& toScreen, Color tint, std::span<const Rect> clips, Blend blend);

    /// A painter whose shapes pass through `transform` first.
    Painter Transformed(const Affine& transform) const;
    /// A painter that mirrors its shapes about a point.
    Painter Flipped(bool x, bool y, Vec2 about) const;
    /// A painter that counts in screen pixels.
    Painter OnScreen() const;

    void Fill(const Rect& area, Color color) const;
    void DrawSprite(const SpriteInfo& sprite, const Rect& area, Color color) const;
    /// Draws only `part` of the sprite (0 to 1, from the bottom left), over the whole of `area`.
    void DrawPart(const SpriteInfo& sprite, const Rect& part, const Rect& area, Color color) const;
    /// Keeps the sprite's borders at `borderScale` times their size, or less where the area is too small for them.
    void DrawSliced(const SpriteInfo& sprite, const Rect& area, Color color, float borderScale = 1) const;
    /// Repeats the sprite from the bottom left, in tiles of that size.
    void DrawTiled(const SpriteInfo& sprite, const Rect& area, Color color, Vec2 tile) const;
    void DrawGlyph(const GlyphShape& glyph, Color color) const;

private:
    void Add(const std::variant<QuadShape, GlyphShape>& shape, const Rect& bounds, Color color) const;

    DrawList* m_List;
    Affine m_ToScreen;
    Color m_Tint;
    std::span<const Rect> m_Clips;
    Blend m_Blend;
};

} // namespace Engine
