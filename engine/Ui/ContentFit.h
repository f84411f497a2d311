#pragma once

#include "engine/Scene/Component.h"

#include <limits>

namespace Engine {

/// The part of a text or a layout group that sizes its node to what it holds. A side that the layout leaves open
/// follows the content. Inside a layout group the group asks for the size, and has the last word.
class ContentFit {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// Whether that side follows the content. One that anchors stretch never does.
    bool fitsWidth() const;
    bool fitsHeight() const;
    void SetFit(bool width, bool height);

    /// The size that the content asks for at a given width, within the node's limits. Works while hidden too.
    Vec2 PreferredSize(float width = Unbounded);

    /// Sizes and arranges at once, with the groups that the node lies in. This otherwise happens before drawing.
    void Rebuild();

protected:
    explicit ContentFit(Component& widget) : m_Widget(widget) {}
    ~ContentFit() = default;

    void ReadFit(const LayoutElement& element);
    /// The content or the node's size has changed.
    void InvalidateFit();
    /// What the node's own layout request does when its turn comes.
    void LayOutWhenDue();

    virtual Vec2 MeasureContent(float width) = 0;
    virtual void ArrangeContent() {}

private:
    friend class LayoutGroup;

    /// The layout group that places this node, or null.
    ContentFit* manager() const;
    void Apply(Vec2 size);

    Component& m_Widget;
    Vec2 m_MinSize;
    Vec2 m_MaxSize{Unbounded, Unbounded};
    bool m_FitsWidth = false;
    bool m_FitsHeight = false;
    bool m_IsApplying = false;
};

/// Whether the node's anchors stretch it along that axis.
bool StretchesX(const Node& node);
bool StretchesY(const Node& node);

/// Reads "center", "left", "top-right" and their like as a point from (0, 0), bottom left, to (1, 1).
Vec2 ReadAlignment(const LayoutElement& element, std::string_view attribute, Vec2 fallback);

} // namespace Engine
