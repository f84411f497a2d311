#pragma once

#include "engine/Ui/ContentFit.h"

namespace Engine {

/// How a child of a layout group departs from the rule: the attributes `flex` and `float`.
class LayoutItem : public Component {
public:
    using Component::Component;

    float flex = 0;      ///< Its share of the room that is left over.
    bool floats = false; ///< The group leaves it to its anchors.
};

/// Places its node's active children, again whenever they change. `Rebuild` does it at once.
class LayoutGroup : public Component, public ContentFit {
public:
    static constexpr bool comesFromLayout = true;

    void Configure(const LayoutElement& element);

    void SetPadding(Insets padding);
    void SetSpacing(Vec2 spacing);
    /// Where the children gather when there is room to spare, from (0, 0), bottom left, to (1, 1).
    void SetAlignment(Vec2 alignment);

    static bool Places(const Node& child);

protected:
    /// A child's size and the top left corner of its place, with y downwards from the padding's corner.
    struct Cell {
        Node* node = nullptr;
        Vec2 size;
        Vec2 corner;
    };

    explicit LayoutGroup(Node& node);

    /// Sizes and places the cells in `room`, either side of which may be unbounded. Returns the extent that they need.
    virtual Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const = 0;

    Vec2 spacing() const { return m_Spacing; }
    /// The alignment with y downwards, as in a cell.
    Vec2 gravity() const { return {m_Alignment.x, 1 - m_Alignment.y}; }

private:
    void OnEnable() override { InvalidateFit(); }
    void OnChildrenChanged() override { InvalidateFit(); }
    void OnResized() override { InvalidateFit(); }
    void OnLayout() override { LayOutWhenDue(); }
    Vec2 MeasureContent(float width) override;
    void ArrangeContent() override;

    std::vector<Cell> CollectCells() const;
    Vec2 paddingSize() const { return {m_Padding.left + m_Padding.right, m_Padding.top + m_Padding.bottom}; }

    Insets m_Padding;
    Vec2 m_Spacing;
    Vec2 m_Alignment{0.5f, 0.5f};
};

/// `<Row>`: children from left to right. When they are too wide, the texts and groups among them give way.
class RowLayout : public LayoutGroup {
public:
    explicit RowLayout(Node& node) : LayoutGroup(node) {}

private:
    Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const override;
    void PlanWidths(std::vector<Cell>& cells, float room) const;
};

/// `<Column>`: children from top to bottom. Texts and groups without a width get the column's.
class ColumnLayout : public LayoutGroup {
public:
    explicit ColumnLayout(Node& node) : LayoutGroup(node) {}

private:
    Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const override;
};

/// `<Grid>`: children in cells of one size, row by row.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Node& node) : LayoutGroup(node) {}
    void Configure(const LayoutElement& element);

    /// 0 takes as many as the width holds.
    void SetColumns(int columns);
    void SetCellSize(Vec2 size);

private:
    Vec2 Plan(std::vector<Cell>& cells, Vec2 room) const override;

    std::optional<Vec2> m_CellSize;
    int m_Columns = 0;
    bool m_AlignsLastRow = false;
};

} // namespace Engine
