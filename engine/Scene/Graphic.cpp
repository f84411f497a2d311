/*
 * Implements sprite changes, and how a sprite's size and pivot become the rectangle that is drawn.
 * `Draw` takes that rectangle from `bounds`, which in turn builds on `size`.
 */
#include "engine/Scene/Graphic.h"

#include "engine/Scene/Painter.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"

namespace Engine {

std::string_view SpriteGraphic::spriteName() const {
    return m_Sprite ? std::string_view(m_Sprite->name) : std::string_view();
}

void SpriteGraphic::SetSprite(const SpriteInfo* sprite) {
    // Setting the same sprite again does not call the hook either.
    if (m_Sprite == sprite) return;
    m_Sprite = sprite;
    node().MarkChanged();
    OnSpriteChanged();
}

void SpriteGraphic::SetSprite(std::string_view name) {
    const SpriteInfo* sprite = world().sprites().Find(name);
    // Thrown before anything is assigned, so the old sprite stays.
    if (!sprite && !name.empty())
        throw LayoutError("There is no sprite '" + std::string(name) + "' for " + node().Describe());
    SetSprite(sprite);
}

Vec2 SpriteRenderer::size() const {
    const Vec2 given = node().size();
    // Only a size of zero both ways counts as not given; 200 by 0 is used as it is.
    return given == Vec2{} && sprite() ? sprite()->size * node().pixel() : given;
}

Rect SpriteRenderer::bounds() const {
    const Vec2 extent = size();
    // A pivot of (0.5, 0.5) and an extent of 100 by 40 put the corner at (-50, -20), with the
    // pivot on the origin.
    const Vec2 corner = -m_Pivot.value_or(sprite() ? sprite()->pivot : node().pivot()) * extent;
    return {corner.x, corner.y, extent.x, extent.y};
}

void SpriteRenderer::Draw(const Painter& painter) {
    if (!sprite()) return;
    const Painter flipped = painter.Flipped(flipX(), flipY(), {0, 0});
    if (m_Tiled)
        flipped.DrawTiled(*sprite(), bounds(), color(), sprite()->size * node().pixel());
    else
        flipped.DrawSliced(*sprite(), bounds(), color(), node().pixel());
}

void ColorBox::Draw(const Painter& painter) {
    painter.Fill(bounds(), color());
}

} // namespace Engine
