#pragma once

#include "engine/Core/Math.h"
#include "engine/Services/IFonts.h"

#include <variant>
#include <vector>

namespace Engine {

struct SpriteInfo;

enum class Blend { Normal, Add };

/// A part of an atlas page, stretched over a rectangle; without a sprite, a rectangle of plain colour.
struct QuadShape {
    const SpriteInfo* sprite = nullptr; ///< Gives the page.
    Rect source;                        ///< In page pixels from the top left. Its top edge goes to the area's top.
    Rect area;                          ///< Before the transform, with y up.

    bool operator==(const QuadShape&) const = default;
};

/// One character, or with an `outline` the character grown by that much on every side.
///
/// A hollow one leaves out what the same character grown by `coverOutline`, with its pen `coverOffset` away, covers
/// fully. Outlines and shadows are hollow where the shapes in front hide them, so that a fading text shows none of
/// them through its letters.
struct GlyphShape {
    Glyph glyph;
    Vec2 pen; ///< On the baseline, before the transform.
    float size = 0;
    float outline = 0;
    bool isHollow = false;
    float coverOutline = 0;
    Vec2 coverOffset;

    bool operator==(const GlyphShape&) const = default;
};

struct DrawItem {
    std::variant<QuadShape, GlyphShape> shape;
    Affine transform; ///< To reference pixels from the bottom left of the screen.
    Color color;      ///< Multiplies the picture.
    Rect clip;        ///< On the screen, and never larger than it.
    Blend blend = Blend::Normal;

    bool operator==(const DrawItem&) const = default;
};

/// A frame, from back to front. One that equals the last need not be drawn.
struct DrawList {
    Color background{0, 0, 0, 1};
    std::vector<DrawItem> items;

    bool operator==(const DrawList&) const = default;
};

} // namespace Engine
