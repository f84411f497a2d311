#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

class Painter;
enum class Blend;
struct SpriteInfo;

/// Where a graphic shows, in relation to the `SpriteMask`s below its node's parent.
enum class MaskMode { None, Inside, Outside };

/// A component that draws. A node has at most one, and it lies behind the node's children.
class Graphic : public Component {
public:
    static constexpr bool comesFromLayout = true;

    explicit Graphic(Node& node) : Component(node) {}

    Color color() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    Blend blend() const { return m_Blend; }
    void SetBlend(Blend blend) { Change(m_Blend, blend); }
    MaskMode maskMode() const { return m_MaskMode; }
    void SetMaskMode(MaskMode mode) { Change(m_MaskMode, mode); }

    /// What the picture covers, in the node's space.
    virtual Rect bounds() const { return node().rect(); }
    /// Must change nothing in the tree. Applying `color()` is the graphic's own job.
    virtual void Draw(const Painter& painter) = 0;

private:
    Color m_Color{1, 1, 1, 1};
    Blend m_Blend{};
    MaskMode m_MaskMode = MaskMode::None;
};

/// A graphic that shows one sprite, which code and animations can change.
class SpriteGraphic : public Graphic {
public:
    using Graphic::Graphic;

    const SpriteInfo* sprite() const { return m_Sprite; }
    /// Empty without a sprite.
    std::string_view spriteName() const;
    void SetSprite(const SpriteInfo* sprite);
    /// An unknown name is an error; an empty one takes the sprite away.
    void SetSprite(std::string_view name);
    void ListSprites(std::vector<const SpriteInfo*>& sprites) const override { sprites.push_back(m_Sprite); }

    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { Change(m_FlipX, flip); }
    bool flipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { Change(m_FlipY, flip); }

protected:
    virtual void OnSpriteChanged() {}

private:
    const SpriteInfo* m_Sprite = nullptr;
    bool m_FlipX = false;
    bool m_FlipY = false;
};

/// The layout's `<Sprite>`: a picture at its own size with its pivot on the node, in the world or on a canvas.
/// If the node has a size, the picture is stretched to it, with its borders kept.
class SpriteRenderer : public SpriteGraphic {
public:
    using SpriteGraphic::SpriteGraphic;

    /// The drawn size, in the node's units.
    Vec2 size() const;
    void SetSize(Vec2 size) { node().SetSize(size); }
    /// In place of the pivot that was baked with the sprite.
    void SetPivot(Vec2 pivot) { Change(m_Pivot, std::optional(pivot)); }
    /// Repeats the picture instead of stretching it.
    void SetTiled(bool tiled) { Change(m_Tiled, tiled); }

    Rect bounds() const override;
    void Draw(const Painter& painter) override;

private:
    std::optional<Vec2> m_Pivot;
    bool m_Tiled = false;
};

/// The layout's `<Box>`: the node's rectangle in one colour.
class ColorBox : public Graphic {
public:
    using Graphic::Graphic;

    void Draw(const Painter& painter) override;
};

/// The node's upright rectangle as a window, or a hole, for graphics with a `MaskMode`. It counts while it is enabled.
class SpriteMask : public Component {
public:
    static constexpr bool comesFromLayout = true;

    explicit SpriteMask(Node& node) : Component(node) {}
};

} // namespace Engine
