/*
 * Turns a group's children into cells, lets the row, column or grid plan them, and writes the
 * result back to the nodes. The same `Plan` serves two passes: measuring runs it with unbounded
 * height to learn what the group asks for, and arranging runs it with the real room. Children that
 * fit their content are measured through `PreferredSize` and receive their final size through
 * `Apply`, so nested groups plan themselves recursively. The setters only store a value and
 * invalidate, which passes the request up to the outermost group.
 */
#include "engine/Ui/LayoutGroup.h"

#include "engine/Ui/Image.h"

namespace Engine {
namespace {

constexpr float Unbounded = ContentFit::Unbounded;
// Slack for float sums, so that content that fits exactly is neither shrunk nor loses a grid
// column.
constexpr float Rounding = 0.01f;

float Flex(const Node& child, bool isStretched) {
    const LayoutItem* item = child.Get<LayoutItem>();
    // An explicit share wins, a stretched child without one counts as 1, and 0 means that the
    // child takes no part in sharing out spare room.
    return item && item->flex > 0 ? item->flex : isStretched ? 1.0f : 0.0f;
}

bool FitsWidth(const Node& child) {
    const ContentFit* fit = child.Get<ContentFit>();
    return fit && fit->fitsWidth();
}

/// What the child asks for when nothing confines it.
float NaturalWidth(const Node& child) {
    const bool isGiven = !StretchesX(child) && !FitsWidth(child);
    if (isGiven) return child.size().x;
    ContentFit* fit = child.Get<ContentFit>();
    return fit ? fit->PreferredSize().x : 0;
}

float HeightAt(const Node& child, float width) {
    ContentFit* fit = child.Get<ContentFit>();
    // The height depends on the width, as wrapped text grows taller when narrower, so callers must
    // settle the width first.
    if (fit && (fit->fitsHeight() || StretchesY(child))) return fit->PreferredSize(width).y;
    return StretchesY(child) ? 0 : child.size().y;
}

/// Where something starts that is `used` long, in `room`.
float Offset(float room, float used, float gravity) {
    // While measuring, room is infinite and the product would be infinite or not a number, so
    // everything starts at 0.
    return room == Unbounded ? 0 : (room - used) * gravity;
}

/// Across a row or a column, a child's own anchor goes before the group's alignment.
float CrossGravity(float anchor, float gravity) {
    // An anchor in the middle counts as unset and leaves the choice to the group.
    return anchor == 0.5f ? gravity : anchor;
}

float Gaps(std::size_t count, float spacing) {
    return count > 1 ? spacing * float(count - 1) : 0;
}

} // namespace

// The cast picks the constructor that takes a component. Without it the call would be ambiguous
// with the copy constructor, as the group is a `ContentFit` too.
LayoutGroup::LayoutGroup(Node& node) : Component(node), ContentFit(static_cast<Component&>(*this)) {
    node.UsePixels();
}

void LayoutGroup::Configure(const LayoutElement& element) {
    m_Padding = element.Get("padding", Insets{});
    m_Spacing = element.Get("spacing", Vec2{});
    m_Alignment = ReadAlignment(element, "align", m_Alignment);
    Image::AddBackground(node(), element);
    ReadFit(element);
}

void LayoutGroup::SetPadding(Insets padding) {
    m_Padding = padding;
    InvalidateFit();
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
    m_Spacing = spacing;
    InvalidateFit();
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
    m_Alignment = alignment;
    InvalidateFit();
}

bool LayoutGroup::Places(const Node& child) {
    const LayoutItem* item = child.Get<LayoutItem>();
    return child.activeSelf() && !(item && item->floats);
}

std::vector<LayoutGroup::Cell> LayoutGroup::CollectCells() const {
    std::vector<Cell> cells;
    for (Node* child : node().children())
        if (Places(*child)) cells.push_back({child});
    return cells;
}

Vec2 LayoutGroup::MeasureContent(float width) {
    std::vector<Cell> cells = CollectCells();
    // Subtracting the padding from an unbounded width leaves it unbounded. The cells are thrown
    // away, as only the extent matters here.
    return Plan(cells, {width - paddingSize().x, Unbounded}) + paddingSize();
}

void LayoutGroup::ArrangeContent() {
    const Rect area = node().rect();
    std::vector<Cell> cells = CollectCells();
    Plan(cells, area.size() - paddingSize());

    const Vec2 origin{area.x + m_Padding.left, area.max().y - m_Padding.top};
    for (const auto& [child, size, corner] : cells) {
        // Applied even if the size is unchanged, because this is also what arranges the child's
        // own content.
        if (ContentFit* fit = child->Get<ContentFit>())
            fit->Apply(size);
        else if (size != child->size())
            child->SetSize(size);
        // Cells count y downwards and nodes upwards: with the origin at 100, a corner at 30 and a
        // height of 20, the bottom edge is at 50, and a pivot of 0.5 puts the position at 60.
        child->SetLocalPosition(origin + Vec2{corner.x, -corner.y - size.y} + size * child->pivot());
    }
}

void RowLayout::PlanWidths(std::vector<Cell>& cells, float room) const {
    // `fixed` holds the gaps and the widths that must stay, `yielding` the widths that follow
    // content and may shrink. Flexible children add nothing to either, since they live on what is
    // left.
    float fixed = Gaps(cells.size(), spacing().x), yielding = 0, flexes = 0;
    for (Cell& cell : cells) {
        const float flex = room == Unbounded ? 0 : Flex(*cell.node, StretchesX(*cell.node));
        cell.size.x = flex > 0 ? 0 : NaturalWidth(*cell.node);
        (FitsWidth(*cell.node) ? yielding : fixed) += cell.size.x;
        flexes += flex;
    }
    if (room == Unbounded) return;

    // In a room of 300 with 100 fixed, texts of 150 and 100 overflow by 50 and are scaled by
    // 200/250 to 120 and 80. If 90 is to spare instead, shares of 1 and 2 get 30 and 60.
    const float spare = room - fixed - yielding;
    for (Cell& cell : cells) {
        if (const float flex = Flex(*cell.node, StretchesX(*cell.node)); flex > 0)
            cell.size.x = std::max(spare, 0.0f) * flex / flexes;
        else if (spare < -Rounding && yielding > 0 && FitsWidth(*cell.node))
            cell.size.x *= std::max(room - fixed, 0.0f) / yielding;
    }
}

Vec2 RowLayout::Plan(std::vector<Cell>& cells, Vec2 room) const {
    PlanWidths(cells, room.x);
    Vec2 extent{Gaps(cells.size(), spacing().x), 0};
    for (Cell& cell : cells) {
        const ContentFit* fit = cell.node->Get<ContentFit>();
        // A stretched child fills the row once its height is known. While measuring, it reports
        // its content's height instead.
        cell.size.y = StretchesY(*cell.node) && room.y != Unbounded ? room.y : HeightAt(*cell.node, cell.size.x);
        // A text that has had to wrap shrinks to the row rather than spill out of it.
        if (fit && fit->fitsHeight()) cell.size.y = std::min(cell.size.y, room.y);
        extent = {extent.x + cell.size.x, std::max(extent.y, cell.size.y)};
    }

    float x = Offset(room.x, extent.x, gravity().x);
    for (Cell& cell : cells) {
        // Anchors count y upwards and cells downwards, hence the subtraction: a child anchored to
        // the top gets 0 and starts at the row's top.
        cell.corner = {x, Offset(room.y, cell.size.y, CrossGravity(1 - cell.node->anchorMax().y, gravity().y))};
        x += cell.size.x + spacing().x;
    }
    return extent;
}

Vec2 ColumnLayout::Plan(std::vector<Cell>& cells, Vec2 room) const {
    const auto flexOf = [&](const Cell& cell) {
        return room.y == Unbounded ? 0 : Flex(*cell.node, StretchesY(*cell.node));
    };
    Vec2 extent{0, Gaps(cells.size(), spacing().y)};
    float flexes = 0;
    for (Cell& cell : cells) {
        // A group with a picture of its own is a thing, such as a badge, and keeps to its content.
        const bool isLoose = FitsWidth(*cell.node) && !cell.node->Get<Image>();
        if (room.x != Unbounded && (StretchesX(*cell.node) || isLoose))
            cell.size.x = room.x;
        else
            cell.size.x = std::min(NaturalWidth(*cell.node), FitsWidth(*cell.node) ? room.x : Unbounded);
        cell.size.y = flexOf(cell) > 0 ? 0 : HeightAt(*cell.node, cell.size.x);
        extent = {std::max(extent.x, cell.size.x), extent.y + cell.size.y};
        flexes += flexOf(cell);
    }

    // With room for 200 and 140 used, a lone flexible child gets the remaining 60 and the column
    // starts at 0. Without one, spare stays 0 and the alignment places the block, at 30 when
    // centred.
    const float spare = flexes > 0 ? std::max(room.y - extent.y, 0.0f) : 0;
    float y = Offset(room.y, extent.y + spare, gravity().y);
    for (Cell& cell : cells) {
        if (flexOf(cell) > 0) cell.size.y = spare * flexOf(cell) / flexes;
        cell.corner = {Offset(room.x, cell.size.x, CrossGravity(cell.node->anchorMin().x, gravity().x)), y};
        y += cell.size.y + spacing().y;
    }
    return extent;
}

void GridLayout::Configure(const LayoutElement& element) {
    LayoutGroup::Configure(element);
    m_Columns = element.Get("columns", 0);
    m_CellSize = element.Find<Vec2>("cell");
    m_AlignsLastRow = element.Get("alignLastRow", false);
}

void GridLayout::SetColumns(int columns) {
    m_Columns = columns;
    InvalidateFit();
}

void GridLayout::SetCellSize(Vec2 size) {
    m_CellSize = size;
    InvalidateFit();
}

Vec2 GridLayout::Plan(std::vector<Cell>& cells, Vec2 room) const {
    if (cells.empty()) return {};
    Vec2 slot;
    for (Cell& cell : cells) {
        const float width = NaturalWidth(*cell.node);
        cell.size = m_CellSize ? *m_CellSize : Vec2{width, HeightAt(*cell.node, width)};
        // The slot grows to the widest and the tallest cell, so one large child widens the whole
        // grid.
        slot = {std::max(slot.x, cell.size.x), std::max(slot.y, cell.size.y)};
    }

    const Vec2 pitch = slot + spacing();
    const int count = static_cast<int>(cells.size());
    // The last column needs no gap after it, so one gap is added to the room: 320 with slots of
    // 100 and gaps of 10 holds 330/110, or 3. The cap at the cell count keeps an unbounded width
    // finite before the cast, and gives a single row.
    const float held = std::min((room.x + spacing().x + Rounding) / std::max(pitch.x, 1.0f), float(count));
    const int columns = m_Columns > 0 ? m_Columns : std::max(1, static_cast<int>(held));
    // Rounds up: 7 cells in 3 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 extent = pitch * Vec2{float(columns), float(rows)} - spacing();

    for (int i = 0; i < count; ++i) {
        // Of those 7 cells the last row holds 1. It is aligned by its own width if `alignLastRow`
        // is set, else it starts where a full row would.
        const int row = i / columns, inRow = m_AlignsLastRow ? std::min(columns, count - row * columns) : columns;
        const Vec2 start{Offset(room.x, pitch.x * float(inRow) - spacing().x, gravity().x),
                         Offset(room.y, extent.y, gravity().y)};
        cells[i].corner = start + pitch * Vec2{float(i % columns), float(row)} + (slot - cells[i].size) / 2;
    }
    return extent;
}

} // namespace Engine
