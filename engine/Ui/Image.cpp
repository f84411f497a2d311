/*
 * Draws a sprite into the node's rectangle as tiles, as nine slices or as a plain part of the
 * picture. Configuring reads the look first, because the sprite it sets is what a missing width or
 * height is then derived from. Drawing takes the override sprite before the node's own, settles
 * the rectangle of the whole picture, and narrows that to the filled part.
 */
#include "engine/Ui/Image.h"

#include "engine/Scene/Painter.h"
#include "engine/Services/SpriteCatalog.h"
#include "engine/Ui/ContentFit.h"

namespace Engine {
namespace {

bool HasBorder(const SpriteInfo& sprite) {
    return sprite.border.left + sprite.border.top + sprite.border.right + sprite.border.bottom > 0;
}

// The smaller ratio wins, so neither side overflows: a 50 by 50 shape in a 200 by 100 area is
// doubled to 100 by 100 and centred.
Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return Rect::FromCorners(area.center() - size / 2, area.center() + size / 2);
}

// `part` is in fractions of the area: x from 0.25 to 0.75 of an area that starts at 10 and is 200
// wide gives 60 to 160.
Rect PartOf(const Rect& area, const Rect& part) {
    return Rect::FromCorners(area.min() + part.min() * area.size(), area.min() + part.max() * area.size());
}

} // namespace

Image::Image(Node& node) : SpriteGraphic(node) {
    node.UsePixels();
}

void Image::Configure(const LayoutElement& element) {
    ReadLook(element);
    m_FillAmount = Clamp01(element.Get("fill", 1.0f));
    m_FillOrigin = element.Choose<FillOrigin>("fillFrom",
                                              {{"left", FillOrigin::Left},
                                               {"right", FillOrigin::Right},
                                               {"bottom", FillOrigin::Bottom},
                                               {"top", FillOrigin::Top}},
                                              FillOrigin::Left);
    node().MarkChanged();
    CompleteSize();
}

void Image::AddBackground(Node& node, const LayoutElement& element) {
    // Only the look is read here, so a background ignores the fill attributes and leaves the
    // node's size to the other widget.
    if (element.Has("sprite")) node.Add<Image>().ReadLook(element);
}

void Image::ReadLook(const LayoutElement& element) {
    SetSprite(element.Get<std::string>("sprite", ""));
    SetFlipX(element.Get("flipX", false));
    SetFlipY(element.Get("flipY", false));
    m_KeepsAspect = element.Get("keepAspect", false);
    m_IsTiled = element.Get("tiled", false);
    m_BorderScale = element.Get("borderScale", 1.0f);
    node().MarkChanged();
}

void Image::CompleteSize() {
    if (!sprite()) return;
    const Vec2 own = sprite()->size, given = node().sizeDelta();
    // A size of 0 counts as left out, but not on a stretched axis, where the anchors decide the
    // length.
    const bool lacksWidth = given.x == 0 && !StretchesX(node()), lacksHeight = given.y == 0 && !StretchesY(node());

    // A sliced sprite is made to be stretched, so the side that was given says nothing about the other.
    const bool scales = !HasBorder(*sprite()) && !StretchesX(node()) && !StretchesY(node());
    // A borderless 100 by 50 sprite given only a height of 20 becomes 40 wide, while one with
    // borders stays 100 wide. If both sides are missing, both come from the sprite.
    if (lacksWidth) node().SetWidth(scales && !lacksHeight ? own.x * given.y / own.y : own.x);
    if (lacksHeight) node().SetHeight(scales && !lacksWidth ? own.y * given.x / own.x : own.y);
}

void Image::SetNativeSize() {
    if (sprite()) node().SetSize(sprite()->size);
}

Rect Image::FilledPart() const {
    switch (m_FillOrigin) {
    case FillOrigin::Left: return {0, 0, m_FillAmount, 1};
    // The start moves with the amount so that the far edge stays put: a quarter filled from the
    // right covers 0.75 to 1.
    case FillOrigin::Right: return {1 - m_FillAmount, 0, m_FillAmount, 1};
    case FillOrigin::Bottom: return {0, 0, 1, m_FillAmount};
    case FillOrigin::Top: return {0, 1 - m_FillAmount, 1, m_FillAmount};
    }
    return {};
}

void Image::Draw(const Painter& painter) {
    const SpriteInfo* shown = m_OverrideSprite ? m_OverrideSprite : sprite();
    if (!shown || m_FillAmount == 0) return;

    const Rect whole = m_KeepsAspect ? FitInside(node().rect(), shown->size) : node().rect();
    const Rect area = PartOf(whole, FilledPart());
    // The mirror axis is the centre of the whole picture, not of the filled part, so flipping also
    // swaps the side from which the fill grows.
    const Painter mirrored = painter.Flipped(flipX(), flipY(), whole.center());
    // Tiling goes before slicing, and keeping the aspect turns slicing off, so such a sprite is
    // drawn whole despite its borders.
    if (m_IsTiled)
        mirrored.DrawTiled(*shown, area, color(), shown->size);
    else if (HasBorder(*shown) && !m_KeepsAspect)
        DrawSliced(mirrored, *shown, area);
    else
        mirrored.DrawPart(*shown, FilledPart(), area, color());
}

void Image::DrawSliced(const Painter& painter, const SpriteInfo& sprite, const Rect& area) const {
    // A bar that is sliced only along its length scales its ends with its thickness, so that they stay round.
    float scale = m_BorderScale;
    // A sprite 20 high drawn in an area 10 high halves the border scale.
    if (sprite.border.top + sprite.border.bottom == 0) scale *= area.height / sprite.size.y;
    painter.DrawSliced(sprite, area, color(), scale);
}

} // namespace Engine
