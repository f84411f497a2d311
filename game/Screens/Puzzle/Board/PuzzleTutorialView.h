#pragma once

#include "engine/Scene/Graphic.h"
#include "engine/Scene/Pointer.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

/// A tutorial's overlay: a shade with lit holes, and a pointer. It takes taps only with `param.tapClose`.
class PuzzleTutorialView final : public Component {
public:
    explicit PuzzleTutorialView(Node& node) : Component(node) {
        m_Collider.SetEnabled(node.param("tapClose", false));
        Listen(onClick(), [this] { loop().log().Debug(this->node().name() + " was tapped"); });
    }

    Stream<> onClick() { return m_Pointer.onClick().AsSignal(); }

    /// Moves the holes and the pointer, by a distance in the world.
    void AddPosition(Vec2 offset) {
        if (m_Arrow) m_Arrow->SetWorldPosition(m_Arrow->worldPosition() + offset);
        for (const SpriteMask* mask : node().GetAll<SpriteMask>())
            mask->node().SetWorldPosition(mask->node().worldPosition() + offset);
    }

private:
    PointerEvents& m_Pointer = Bind<PointerEvents>("Shade");
    TouchArea& m_Collider = Bind<TouchArea>("Shade");
    Node* m_Arrow = BindOptionalNode("Arrow");
};

} // namespace Orlep::Puzzle
