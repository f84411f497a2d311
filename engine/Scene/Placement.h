#pragma once

#include "engine/Scene/Geometry.h"

#include <cstdint>

namespace Engine {

class Node;

/// Where the draw order puts a node, and what the node hands down to its children.
struct Placement {
    Node* node = nullptr;
    Affine toScreen;
    Vec2 size;
    Color tint;
    Rect clip;
    int layer = 0;
    int order = 0;

    bool operator==(const Placement&) const = default;
};

/// What the draw order keeps of a node from one frame to the next, so that a part of the tree in which nothing has
/// changed is listed as it was rather than walked again. Listings are counted, and every change notes the count.
struct DrawMemo {
    std::uint64_t changedAt = 0;      ///< The node itself last changed during this listing or the work before it.
    std::uint64_t belowChangedAt = 0; ///< The same, for the node or anything below it.
    std::uint64_t listedAt = 0;       ///< The node was last walked, rather than copied, in this listing.
    std::uint64_t partOf = 0;         ///< The parent's walk in which the part below was placed among its parent's.
    std::uint32_t first = 0;          ///< Where its part starts, counted from where its parent's starts.
    std::uint32_t count = 0;          ///< Graphics in its part.
    std::uint32_t firstGroup = 0;     ///< The same for the sorting groups in its part.
    std::uint32_t groups = 0;
    Placement placed; ///< Where it was put when last walked.
};

} // namespace Engine
