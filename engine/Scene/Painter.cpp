/*
 * Turns rectangles, sprites and glyphs into items of a draw list. Sliced and tiled sprites are
 * broken into parts, and what is drawn ends in Add, which applies the tint, drops what cannot be
 * seen and queues the shape for the clips it touches. A painter does not change: the methods that
 * move or mirror return another one that writes to the same list.
 */
#include "engine/Scene/Painter.h"

#include "engine/Scene/Geometry.h"
#include "engine/Services/SpriteCatalog.h"

#include <array>

namespace Engine {

namespace {

/// Where one axis of a sliced sprite is cut, in the sprite (0 to 1) and in the area.
struct Cuts {
    std::array<float, 4> sprite;
    std::array<float, 4> area;
};

Cuts Cut(float spriteLength, float low, float high, float start, float length, float scale) {
    // Borders too long for the area shrink together: two of 20 in a length of 30 get the scale
    // 0.75, so each takes 15 and the middle vanishes. Without borders there is nothing to divide
    // by.
    if (low + high > 0) scale = std::min(scale, length / (low + high));
    return {{0, low / spriteLength, 1 - high / spriteLength, 1},
            {start, start + low * scale, start + length - high * scale, start + length}};
}

} // namespace

// The list and the clips are referred to, not copied, so both must outlive the painter and those
// derived from it.
Painter::Painter(DrawList& list, const Affine& toScreen, Color tint, std::span<const Rect> clips, Blend blend)
    : m_List(&list), m_ToScreen(toScreen), m_Tint(tint), m_Clips(clips), m_Blend(blend) {}

Painter Painter::Transformed(const Affine& transform) const {
    return {*m_List, m_ToScreen * transform, m_Tint, m_Clips, m_Blend};
}

Painter Painter::Flipped(bool x, bool y, Vec2 about) const {
    if (!x && !y) return *this;
    const Vec2 mirror{x ? -1.f : 1.f, y ? -1.f : 1.f};
    // The shift keeps the point `about` in place: mirrored about x = 5, the shift is 10 and a
    // point at 2 lands on 8.
    return Transformed(Affine::From(about - about * mirror, 0, mirror));
}

Painter Painter::OnScreen() const {
    return {*m_List, {}, m_Tint, m_Clips, m_Blend};
}

void Painter::Fill(const Rect& area, Color color) const {
    Add(QuadShape{.area = area}, area, color);
}

void Painter::DrawSprite(const SpriteInfo& sprite, const Rect& area, Color color) const {
    Add(QuadShape{&sprite, sprite.rect, area}, area, color);
}

void Painter::DrawPart(const SpriteInfo& sprite, const Rect& part, const Rect& area, Color color) const {
    const Rect& whole = sprite.rect;
    // A part is measured upwards from the bottom, the sprite's rectangle downwards from the top.
    // The lowest quarter, with its upper edge at 0.25, thus starts at 0.75 of the height.
    const Rect source{whole.x + part.x * whole.width, whole.y + (1 - part.max().y) * whole.height,
                      part.width * whole.width, part.height * whole.height};
    Add(QuadShape{&sprite, source, area}, area, color);
}

void Painter::DrawSliced(const SpriteInfo& sprite, const Rect& area, Color color, float borderScale) const {
    const SpriteInfo::Border& border = sprite.border;
    if (border.left + border.right + border.top + border.bottom <= 0) return DrawSprite(sprite, area, color);
    if (area.empty()) return;
    const Cuts x = Cut(sprite.size.x, border.left, border.right, area.x, area.width, borderScale);
    const Cuts y = Cut(sprite.size.y, border.bottom, border.top, area.y, area.height, borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Parts whose area has shrunk to nothing need no check here, because Add drops empty
            // bounds.
            DrawPart(sprite,
                     Rect::FromCorners({x.sprite[column], y.sprite[row]}, {x.sprite[column + 1], y.sprite[row + 1]}),
                     Rect::FromCorners({x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}), color);
        }
    }
}

void Painter::DrawTiled(const SpriteInfo& sprite, const Rect& area, Color color, Vec2 tile) const {
    if (tile.x <= 0 || tile.y <= 0) return;
    // Rounded up, so that a cut tile fills the remainder. An area 100 wide with tiles of 32 takes
    // 4 columns, the last showing 4 / 32 = 0.125 of the sprite.
    const int rows = static_cast<int>(std::ceil(area.height / tile.y));
    const int columns = static_cast<int>(std::ceil(area.width / tile.x));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 corner = area.min() + tile * Vec2{static_cast<float>(column), static_cast<float>(row)};
            const Rect shown = Rect::FromCorners(corner, corner + tile).Intersection(area);
            DrawPart(sprite, {0, 0, shown.width / tile.x, shown.height / tile.y}, shown, color);
        }
    }
}

void Painter::DrawGlyph(const GlyphShape& glyph, Color color) const {
    // Generous, since only the fonts know the true outline.
    const float reach = 1.5f * glyph.size + glyph.outline;
    Add(glyph, {glyph.pen.x - reach, glyph.pen.y - reach, 2 * reach, 2 * reach}, color);
}

void Painter::Add(const std::variant<QuadShape, GlyphShape>& shape, const Rect& bounds, Color color) const {
    color = color * m_Tint;
    if (color.a <= 0 || bounds.empty()) return;
    const Rect onScreen = BoundsOf(bounds, m_ToScreen);
    // One item goes in for each clip that the shape's box meets, so a shape across two clips is
    // queued twice, and without clips nothing is drawn.
    for (const Rect& clip : m_Clips)
        if (!clip.Intersection(onScreen).empty()) m_List->items.push_back({shape, m_ToScreen, color, clip, m_Blend});
}

} // namespace Engine
