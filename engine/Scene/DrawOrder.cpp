#include "engine/Scene/DrawOrder.h"

#include "engine/Scene/Graphic.h"
#include "engine/Scene/Painter.h"
#include "engine/Scene/Theme.h"
#include "engine/Scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

/// What is left of the pieces when a hole is cut into them.
std::vector<Rect> Subtract(const std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> rest;
    for (const Rect& piece : pieces) {
        const Rect cut = piece.Intersection(hole);
        if (cut.empty()) {
            rest.push_back(piece);
            continue;
        }
        for (const Rect& side : {Rect::FromCorners(piece.min(), {piece.max().x, cut.y}),
                                 Rect::FromCorners({piece.x, cut.max().y}, piece.max()),
                                 Rect::FromCorners({piece.x, cut.y}, {cut.x, cut.max().y}),
                                 Rect::FromCorners({cut.max().x, cut.y}, {piece.max().x, cut.max().y})})
            if (!side.empty()) rest.push_back(side);
    }
    return rest;
}

std::vector<Rect> MaskedClips(const Graphic& graphic, const Rect& clip) {
    std::vector<Rect> inside;
    std::vector<Rect> outside{clip};
    for (const SpriteMask* mask : graphic.node().parent()->GetAll<SpriteMask>()) {
        if (!mask->activeAndEnabled()) continue;
        const Rect window = mask->node().screenRect();
        for (const Rect& piece : outside)
            if (const Rect shown = piece.Intersection(window); !shown.empty()) inside.push_back(shown);
        outside = Subtract(outside, window);
    }
    return graphic.maskMode() == MaskMode::Inside ? inside : outside;
}

} // namespace

void DrawOrder::Paint(DrawList& list) {
    Collect(Purpose::Drawing);
    std::vector<Rect> masked;
    for (const Rank& rank : m_Ranks) {
        const Placement& place = m_Placements[rank.placement];
        Graphic& graphic = *place.node->m_Graphic;
        std::span<const Rect> clips(&place.clip, 1);
        if (graphic.maskMode() != MaskMode::None) clips = masked = MaskedClips(graphic, place.clip);
        m_World.Guard(*place.node, [&] { graphic.Draw({list, place.toScreen, place.tint, clips, graphic.blend()}); });
    }
}

std::vector<TouchTarget> DrawOrder::TouchTargets() {
    m_World.FlushLayout();
    Collect(Purpose::Touching);
    std::vector<TouchTarget> targets;
    for (const Rank& rank : m_Ranks) {
        const Placement& place = m_Placements[rank.placement];
        const Rect area = place.node->m_TouchArea->area();
        const Rect visible = BoundsOf(area, place.toScreen).Intersection(place.clip);
        if (!visible.empty()) targets.push_back({place.node, area, place.toScreen.inverse(), visible});
    }
    return targets;
}

void DrawOrder::Collect(Purpose purpose) {
    const Theme& theme = m_World.layouts().theme();
    m_Purpose = purpose;
    m_CanvasLayer = theme.canvasLayer();
    m_Placements.clear();
    m_Ranks.clear();
    const Placement camera{
        .toScreen = m_World.camera().worldToScreen(), .clip = ScreenRect, .layer = theme.worldLayer()};
    Visit(m_World.root(), camera);
    SortFrom(0);
}

void DrawOrder::Visit(Node& node, const Placement& parent) {
    if (!node.m_ActiveSelf || (m_Purpose == Purpose::Touching && node.m_IgnoresTouch)) return;
    Placement place = Place(node, parent);
    if (place.clip.empty() || (m_Purpose == Purpose::Drawing && place.tint.a <= 0)) return;

    const std::size_t first = m_Ranks.size();
    const int outerOrder = place.order;
    if (node.m_SortingGroup) place.order = 0;
    if (IsWanted(node)) {
        m_Ranks.push_back({place.layer, place.order, static_cast<std::uint32_t>(m_Placements.size())});
        m_Placements.push_back(place);
    }
    for (Node* child : node.m_Children) Visit(*child, place);

    if (node.m_SortingGroup) {
        // With one rank for all its parts, the stable sort outside keeps the group together.
        SortFrom(first);
        for (Rank& rank : std::span(m_Ranks).subspan(first)) rank = {place.layer, outerOrder, rank.placement};
    }
}

DrawOrder::Placement DrawOrder::Place(Node& node, const Placement& parent) const {
    const bool isScreen = node.coversScreen();
    Placement place;
    place.node = &node;
    place.size = node.SizeWithin(parent.size);
    place.toScreen =
        (isScreen ? Camera::canvasToScreen() : parent.toScreen) * node.LocalToParentWithin(parent.size, place.size);
    place.tint = parent.tint * node.m_Pose.tint;
    place.tint.a *= Clamp01(node.m_Opacity * node.m_Pose.opacity);
    place.clip = node.m_Clips ? parent.clip.Intersection(BoundsOf(node.rect(), place.toScreen)) : parent.clip;
    place.layer = node.m_SortingLayer.value_or(isScreen ? m_CanvasLayer : parent.layer);
    place.order = node.m_SortingOrder.value_or(isScreen ? 0 : parent.order);
    return place;
}

bool DrawOrder::IsWanted(const Node& node) const {
    if (m_Purpose == Purpose::Drawing) return node.m_Graphic && node.m_Graphic->enabled();
    return node.m_TouchArea && node.m_TouchArea->enabled();
}

void DrawOrder::SortFrom(std::size_t first) {
    const std::span<Rank> ranks = std::span(m_Ranks).subspan(first);
    const auto isBehind = [](const Rank& a, const Rank& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    };
    if (!std::is_sorted(ranks.begin(), ranks.end(), isBehind)) std::stable_sort(ranks.begin(), ranks.end(), isBehind);
}

} // namespace Engine
