#include "engine/Ui/ContentFit.h"

#include "engine/Ui/LayoutGroup.h"

namespace Engine {

bool StretchesX(const Node& node) {
    return node.anchorMin().x != node.anchorMax().x;
}

bool StretchesY(const Node& node) {
    return node.anchorMin().y != node.anchorMax().y;
}

Vec2 ReadAlignment(const LayoutElement& element, std::string_view attribute, Vec2 fallback) {
    return element.Choose<Vec2>(attribute,
                                {{"center", {0.5f, 0.5f}},
                                 {"left", {0, 0.5f}},
                                 {"right", {1, 0.5f}},
                                 {"top", {0.5f, 1}},
                                 {"bottom", {0.5f, 0}},
                                 {"top-left", {0, 1}},
                                 {"top-right", {1, 1}},
                                 {"bottom-left", {0, 0}},
                                 {"bottom-right", {1, 0}}},
                                fallback);
}

void ContentFit::ReadFit(const LayoutElement& element) {
    m_MinSize = {element.Get("minWidth", 0.0f), element.Get("minHeight", 0.0f)};
    m_MaxSize = {element.Get("maxWidth", Unbounded), element.Get("maxHeight", Unbounded)};
    const Vec2 given = m_Widget.node().sizeDelta();
    SetFit(given.x == 0, given.y == 0);
}

bool ContentFit::fitsWidth() const {
    return m_FitsWidth && !StretchesX(m_Widget.node());
}

bool ContentFit::fitsHeight() const {
    return m_FitsHeight && !StretchesY(m_Widget.node());
}

void ContentFit::SetFit(bool width, bool height) {
    m_FitsWidth = width;
    m_FitsHeight = height;
    InvalidateFit();
}

Vec2 ContentFit::PreferredSize(float width) {
    Vec2 size = MeasureContent(width);
    if (width == Unbounded && size.x > m_MaxSize.x) size = MeasureContent(m_MaxSize.x);
    return {std::min(std::max(size.x, m_MinSize.x), m_MaxSize.x), std::min(std::max(size.y, m_MinSize.y), m_MaxSize.y)};
}

ContentFit* ContentFit::manager() const {
    const Node& node = m_Widget.node();
    return node.parent() && LayoutGroup::Places(node) ? node.parent()->Get<LayoutGroup>() : nullptr;
}

void ContentFit::InvalidateFit() {
    // Only the outermost group lays out, and it hears nothing of the changes that it makes itself.
    if (m_IsApplying) return;
    if (ContentFit* group = manager())
        group->InvalidateFit();
    else
        m_Widget.RequestLayout();
}

// A node asks for a layout of its own only while no group places it. One that a group has taken since, as a row built
// hidden and then shown in a column, is the group's to place: the group heard of it and lays out once for all of them,
// where rebuilding it here would lay out the whole group again for each such row.
void ContentFit::LayOutWhenDue() {
    if (ContentFit* group = manager()) return group->InvalidateFit();
    Rebuild();
}

void ContentFit::Rebuild() {
    if (ContentFit* group = manager()) return group->Rebuild();

    Vec2 size = m_Widget.node().size();
    if (fitsWidth())
        size = {PreferredSize().x, fitsHeight() ? PreferredSize().y : size.y};
    else if (fitsHeight())
        size.y = PreferredSize(size.x).y;
    Apply(size);
}

void ContentFit::Apply(Vec2 size) {
    m_IsApplying = true;
    const ScopeGuard done([this] { m_IsApplying = false; });
    if (size != m_Widget.node().size()) m_Widget.node().SetSize(size);
    ArrangeContent();
}

} // namespace Engine
