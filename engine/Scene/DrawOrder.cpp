/*
 * Walks the node tree, lists what is to be drawn or touched with its placement, and sorts the list
 * from back to front. Painting keeps the last frame's entries, groups and items, and each node's
 * memo says where its part lay. An unchanged subtree is then copied instead of walked, and an
 * unchanged graphic's items are copied instead of drawn. Touch walks share the same code but
 * neither read nor write that record.
 */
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
        // The strips below and above take the full width, those left and right just the height of
        // the cut, so none overlap. A 4..6 square cut from a 0..10 square leaves two of 10 by 4
        // and two of 4 by 2.
        for (const Rect& side : {Rect::FromCorners(piece.min(), {piece.max().x, cut.y}),
                                 Rect::FromCorners({piece.x, cut.max().y}, piece.max()),
                                 Rect::FromCorners({piece.x, cut.y}, {cut.x, cut.max().y}),
                                 Rect::FromCorners({cut.max().x, cut.y}, {piece.max().x, cut.max().y})})
            if (!side.empty()) rest.push_back(side);
    }
    return rest;
}

// Splits the clip by the active masks found from the graphic's parent, which must exist. Each mask
// works on what the earlier ones left over, so overlapping masks give no piece twice. Without an
// active mask nothing is inside and the whole clip is outside.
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

DrawOrder::DrawOrder(World& world) : m_World(world) {}

DrawOrder::~DrawOrder() = default;

void DrawOrder::Paint(DrawList& list) {
    PaintListed(list, true);
}

// Draws everything anew, but still records the frame for the next Paint to reuse.
void DrawOrder::PaintAfresh(DrawList& list) {
    PaintListed(list, false);
}

void DrawOrder::PaintListed(DrawList& list, bool reuses) {
    m_Reuses = reuses && m_LastWalk != 0;
    Collect(Purpose::Drawing);
    // What the graphics change as they draw is a change after this walk.
    const std::uint64_t walk = std::exchange(m_Listing, m_Listing + 1);
    std::vector<Rect> masked;
    for (const Rank& rank : m_Ranks) {
        Entry& entry = m_Listed.entries[rank.entry];
        const Placement& place = entry.place;
        Graphic& graphic = *place.node->m_Graphic;
        const auto first = static_cast<std::uint32_t>(list.items.size());
        // A masked graphic is drawn again each time, since its clips also depend on masks that its
        // entry does not record.
        if (entry.isAsBefore && graphic.maskMode() == MaskMode::None) {
            const auto drawn = m_LastItems.begin() + entry.firstItem;
            list.items.insert(list.items.end(), drawn, drawn + entry.items);
        } else {
            std::span<const Rect> clips(&place.clip, 1);
            if (graphic.maskMode() != MaskMode::None) clips = masked = MaskedClips(graphic, place.clip);
            m_World.Guard(*place.node,
                          [&] { graphic.Draw({list, place.toScreen, place.tint, clips, graphic.blend()}); });
        }
        // Until here firstItem pointed into the last frame's items; from now on it points into
        // this list.
        entry.firstItem = first;
        entry.items = static_cast<std::uint32_t>(list.items.size()) - first;
    }
    // Copied from the very beginning, because firstItem counts from there even if the list held
    // items before.
    m_LastItems.assign(list.items.begin(), list.items.end());
    std::swap(m_Listed, m_Last);
    m_LastWalk = walk;
}

std::vector<TouchTarget> DrawOrder::TouchTargets() {
    m_World.FlushLayout();
    // The record holds drawing entries, which say nothing about touch areas.
    m_Reuses = false;
    Collect(Purpose::Touching);
    std::vector<TouchTarget> targets;
    for (const Rank& rank : m_Ranks) {
        const Placement& place = m_Listed.entries[rank.entry].place;
        const Rect area = place.node->m_TouchArea->area();
        // These are upright bounds, larger than a rotated area; the area and the inverse transform
        // go along for a finer test.
        const Rect visible = BoundsOf(area, place.toScreen).Intersection(place.clip);
        if (!visible.empty()) targets.push_back({place.node, area, place.toScreen.inverse(), visible});
    }
    return targets;
}

void DrawOrder::Collect(Purpose purpose) {
    const Theme& theme = m_World.layouts().theme();
    m_Purpose = purpose;
    m_CanvasLayer = theme.canvasLayer();
    m_Listed.entries.clear();
    m_Listed.groups.clear();
    if (purpose == Purpose::Drawing) ++m_Listing;
    const Placement camera{
        .toScreen = m_World.camera().worldToScreen(), .clip = ScreenRect, .layer = theme.worldLayer()};
    Visit(m_World.root(), camera, m_Reuses ? std::optional<Before>(Before{0, 0}) : std::nullopt);
    Sort();
}

void DrawOrder::Visit(Node& node, const Placement& parent, std::optional<Before> before) {
    const bool isDrawing = m_Purpose == Purpose::Drawing;
    DrawMemo& memo = node.m_Drawn;
    // Noted even when the node shows nothing, so that its children's parts from an earlier walk are not taken for parts
    // of the last frame.
    const std::uint64_t walkedBefore = memo.listedAt;
    if (isDrawing) memo.listedAt = m_Listing;
    if (!node.m_ActiveSelf || (m_Purpose == Purpose::Touching && node.m_IgnoresTouch)) return;
    Placement place = Place(node, parent);
    // Placed as it was in the last frame, and unchanged since.
    const bool isAsBefore = before && memo.changedAt < m_LastWalk && memo.placed == place;
    if (isDrawing) memo.placed = place;
    // A fully transparent node is skipped with its children in drawing, but can still be touched.
    if (place.clip.empty() || (isDrawing && place.tint.a <= 0)) return;

    const auto first = static_cast<std::uint32_t>(m_Listed.entries.size());
    const auto firstGroup = static_cast<std::uint32_t>(m_Listed.groups.size());
    const int outerOrder = place.order;
    // Inside a group orders start from 0; the group's own order is kept for placing it as a whole.
    if (node.m_SortingGroup) place.order = 0;
    if (IsWanted(node)) {
        Entry entry{.place = place};
        if (isAsBefore && before->entry < m_Last.entries.size()) {
            const Entry& last = m_Last.entries[before->entry];
            // A node that was not listed last time has no entry of its own, and this place then
            // belongs to another node.
            entry.isAsBefore = last.place.node == &node;
            entry.firstItem = last.firstItem;
            entry.items = last.items;
        }
        m_Listed.entries.push_back(entry);
    }
    VisitChildren(node, place, {first, firstGroup}, before, isAsBefore, walkedBefore);
    if (node.m_SortingGroup) {
        // Added after the children, so inner groups stand before outer ones, as Sort needs.
        m_Listed.groups.push_back(
            {first, static_cast<std::uint32_t>(m_Listed.entries.size()), place.layer, outerOrder});
    }
}

void DrawOrder::VisitChildren(Node& node, const Placement& place, Before part, std::optional<Before> before,
                              bool isAsBefore, std::uint64_t walkedBefore) {
    const bool isDrawing = m_Purpose == Purpose::Drawing;
    for (Node* child : node.m_Children) {
        DrawMemo& memo = child->m_Drawn;
        // Where the child's part of the last frame lies, if the node placed it there when it was last walked.
        std::optional<Before> childBefore;
        // Offsets are relative to the parent's part, so they hold when that part moves: a part at
        // entry 10 and an offset of 3 give entry 13.
        if (before && memo.partOf == walkedBefore)
            childBefore = Before{before->entry + memo.first, before->group + memo.firstGroup};
        const auto childFirst = static_cast<std::uint32_t>(m_Listed.entries.size());
        const auto childGroups = static_cast<std::uint32_t>(m_Listed.groups.size());
        // The child is placed from the node's own values, as well as from what it hands down.
        if (childBefore && isAsBefore && memo.belowChangedAt < m_LastWalk && IsInLast(*childBefore, memo))
            CopyPart(memo, *childBefore);
        else
            Visit(*child, place, childBefore);
        if (!isDrawing) continue;
        memo.partOf = m_Listing;
        memo.first = childFirst - part.entry;
        memo.count = static_cast<std::uint32_t>(m_Listed.entries.size()) - childFirst;
        memo.firstGroup = childGroups - part.group;
        memo.groups = static_cast<std::uint32_t>(m_Listed.groups.size()) - childGroups;
    }
}
bool DrawOrder::IsInLast(Before before, const DrawMemo& memo) const {
    return before.entry + memo.count <= m_Last.entries.size() && before.group + memo.groups <= m_Last.groups.size();
}

// Groups refer to entries by index, so they move by the same shift. For a part that moves from 5
// to 3 the unsigned shift wraps round, and adding it wraps back to 3. The nodes below are not
// visited, so their memos stay at the older walk and still match each other.
void DrawOrder::CopyPart(const DrawMemo& memo, Before before) {
    const auto shift = static_cast<std::uint32_t>(m_Listed.entries.size()) - before.entry;
    const auto entries = m_Last.entries.begin() + before.entry;
    for (auto entry = entries; entry != entries + memo.count; ++entry) {
        m_Listed.entries.push_back(*entry);
        // The copied flag may be false, from when the graphic was last drawn anew.
        m_Listed.entries.back().isAsBefore = true;
    }
    const auto groups = m_Last.groups.begin() + before.group;
    for (auto group = groups; group != groups + memo.groups; ++group)
        m_Listed.groups.push_back({group->first + shift, group->end + shift, group->layer, group->order});
}

Placement DrawOrder::Place(Node& node, const Placement& parent) const {
    // A node that covers the screen leaves the camera's transform, layer and order behind, but
    // still takes tint and clip from its parent.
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

void DrawOrder::Sort() {
    // Each group, the innermost first, is sorted among itself and then sorts as one thing: a stable sort outside keeps
    // its parts together.
    m_Ranks.clear();
    // Ranks start in the order of the entries, so a group's range fits both. Sorting within a
    // range keeps its members there, and outer ranges stay right.
    for (std::uint32_t index = 0; index < m_Listed.entries.size(); ++index) {
        const Placement& place = m_Listed.entries[index].place;
        m_Ranks.push_back({place.layer, place.order, index});
    }
    for (const Group& group : m_Listed.groups) {
        SortRange(group.first, group.end);
        // Members with orders 0, 2, 1 in a group of order 5 are first sorted to 0, 1, 2 and then
        // all become 5, which later stable sorts leave in that order.
        for (Rank& rank : std::span(m_Ranks).subspan(group.first, group.end - group.first))
            rank = {group.layer, group.order, rank.entry};
    }
    SortRange(0, static_cast<std::uint32_t>(m_Ranks.size()));
}

void DrawOrder::SortRange(std::uint32_t first, std::uint32_t end) {
    const std::span<Rank> ranks = std::span(m_Ranks).subspan(first, end - first);
    // Equal ranks keep the order of the walk: parents behind children, earlier siblings behind
    // later ones.
    const auto isBehind = [](const Rank& a, const Rank& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    };
    if (!std::is_sorted(ranks.begin(), ranks.end(), isBehind)) std::stable_sort(ranks.begin(), ranks.end(), isBehind);
}

} // namespace Engine
