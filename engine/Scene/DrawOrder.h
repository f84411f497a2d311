#pragma once

#include "engine/Scene/Node.h"

#include <cstdint>
#include <optional>

namespace Engine {

struct DrawItem;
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
///
/// For drawing, it keeps what it listed: a part of the tree in which nothing has changed since the last frame, below a
/// node placed as it was, is copied from that frame rather than walked, and a graphic that has not changed, placed as
/// it was, gives the items that it gave then.
class DrawOrder {
public:
    explicit DrawOrder(World& world);
    ~DrawOrder();

    void Paint(DrawList& list);
    /// The same, walking the whole tree and drawing every graphic anew.
    void PaintAfresh(DrawList& list);
    /// From back to front.
    std::vector<TouchTarget> TouchTargets();

    /// Counts the listings, so that a change can say when it came.
    std::uint64_t listing() const { return m_Listing; }

private:
    enum class Purpose { Drawing, Touching };

    /// A graphic or touch area, as it comes in the tree.
    struct Entry {
        Placement place;
        std::uint32_t firstItem = 0; ///< Of those that its graphic drew.
        std::uint32_t items = 0;
        bool isAsBefore = false; ///< The graphic and its place are as they were in the last frame.
    };
    /// The entries of a sorting group, which are sorted among themselves and then sort as one.
    struct Group {
        std::uint32_t first;
        std::uint32_t end;
        int layer;
        int order;
    };
    struct Rank {
        int layer;
        int order;
        std::uint32_t entry;
    };
    /// Where a node's part of the last frame's entries and groups starts.
    struct Before {
        std::uint32_t entry;
        std::uint32_t group;
    };
    struct Listed {
        std::vector<Entry> entries;
        std::vector<Group> groups;
    };

    void PaintListed(DrawList& list, bool reuses);
    void Collect(Purpose purpose);
    void Visit(Node& node, const Placement& parent, std::optional<Before> before);
    void VisitChildren(Node& node, const Placement& place, Before part, std::optional<Before> before, bool isAsBefore,
                       std::uint64_t walkedBefore);
    bool IsInLast(Before before, const DrawMemo& memo) const;
    void CopyPart(const DrawMemo& memo, Before before);
    Placement Place(Node& node, const Placement& parent) const;
    bool IsWanted(const Node& node) const;
    void Sort();
    void SortRange(std::uint32_t first, std::uint32_t end);

    World& m_World;
    Purpose m_Purpose = Purpose::Drawing;
    bool m_Reuses = false;
    int m_CanvasLayer = 0;
    std::uint64_t m_Listing = 1;
    std::uint64_t m_LastWalk = 0; ///< The listing of the last frame's walk, or 0 without one to copy from.
    Listed m_Listed;
    Listed m_Last;
    std::vector<DrawItem> m_LastItems;
    std::vector<Rank> m_Ranks;
};

} // namespace Engine
