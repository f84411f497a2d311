#pragma once

#include "engine/Scene/Node.h"

#include <cstdint>

namespace Engine {

struct DrawList;

/// A touch area as it lies on the screen.
struct TouchTarget {
    Node* node = nullptr;
    Rect area;
    Affine fromScreen;
    Rect visible; ///< The box round the area, less what is clipped away.

    bool Contains(Vec2 point) const { return visible.Contains(point) && area.Contains(fromScreen.Apply(point)); }
};

/// Walks the active tree and sorts what it finds, so that drawing and touching agree on what lies in front.
class DrawOrder {
public:
    explicit DrawOrder(World& world) : m_World(world) {}

    void Paint(DrawList& list);
    /// From back to front.
    std::vector<TouchTarget> TouchTargets();

private:
    enum class Purpose { Drawing, Touching };

    /// What a node hands down to its children.
    struct Placement {
        Node* node = nullptr;
        Affine toScreen;
        Vec2 size;
        Color tint;
        Rect clip;
        int layer = 0;
        int order = 0;
    };
    struct Rank {
        int layer;
        int order;
        std::uint32_t placement;
    };

    void Collect(Purpose purpose);
    void Visit(Node& node, const Placement& parent);
    Placement Place(Node& node, const Placement& parent) const;
    bool IsWanted(const Node& node) const;
    void SortFrom(std::size_t first);

    World& m_World;
    Purpose m_Purpose = Purpose::Drawing;
    int m_CanvasLayer = 0;
    std::vector<Placement> m_Placements;
    std::vector<Rank> m_Ranks;
};

} // namespace Engine
