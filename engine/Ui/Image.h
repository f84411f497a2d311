#pragma once

#include "engine/Scene/Graphic.h"

namespace Engine {

/// The side from which a partly filled image grows.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A sprite over the node's rectangle, nine-sliced if the sprite has borders. Without a sprite it shows nothing.
/// `SetSprite`, `SetColor` and `SetFlipX` come from its bases.
class Image : public SpriteGraphic {
public:
    explicit Image(Node& node);
    void Configure(const LayoutElement& element);
    /// Gives another widget's node a picture behind its children, if the element names a `sprite`.
    static void AddBackground(Node& node, const LayoutElement& element);

    /// From 0 to 1. A sliced sprite is drawn shorter, with both its ends; any other is cut off.
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Change(m_FillAmount, Clamp01(amount)); }
    /// Fits the whole picture inside the rectangle instead of stretching it.
    void SetKeepsAspect(bool keeps) { Change(m_KeepsAspect, keeps); }
    /// Gives the node the sprite's own size.
    void SetNativeSize();
    /// Shown in place of the sprite until it is set to null: a pressed or a disabled look.
    void SetOverrideSprite(const SpriteInfo* sprite) { Change(m_OverrideSprite, sprite); }

    void Draw(const Painter& painter) override;
    void ListSprites(std::vector<const SpriteInfo*>& sprites) const override {
        SpriteGraphic::ListSprites(sprites);
        sprites.push_back(m_OverrideSprite);
    }

private:
    void ReadLook(const LayoutElement& element);
    void CompleteSize();
    Rect FilledPart() const;
    void DrawSliced(const Painter& painter, const SpriteInfo& sprite, const Rect& area) const;

    const SpriteInfo* m_OverrideSprite = nullptr;
    FillOrigin m_FillOrigin = FillOrigin::Left;
    float m_FillAmount = 1;
    float m_BorderScale = 1;
    bool m_KeepsAspect = false;
    bool m_IsTiled = false;
};

} // namespace Engine
