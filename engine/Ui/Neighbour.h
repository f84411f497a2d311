#pragma once

#include "engine/Scene/Node.h"

namespace Engine {

/// The widget of that name that shares the nearest ancestor with `node`. Finding none is an error.
template <typename Widget>
Widget& FindNeighbour(const Node& node, const std::string& name) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent())
        if (Node* found = ancestor->Find(name); found && found->Get<Widget>()) return *found->Get<Widget>();
    throw LayoutError(node.Describe() + " refers to '" + name + "', which is missing or of another kind");
}

} // namespace Engine
