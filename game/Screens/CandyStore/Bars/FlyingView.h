#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ease.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// A coin or a story point on its way into the header.
class FlyingView final : public Component {
public:
    explicit FlyingView(Node& node) : Component(node) {}

    /// Bounces twice, away from `basePosition` in its parent's space, and then flies to wherever the goal is by then.
    Task<> PlayAnimationAsync(Handle<Node> goal, Vec2 basePosition);

private:
    Task<> Bounce(float height, float drift);
    Task<> Leg(Vec2 step, Ease verticalEase);
};

} // namespace Orlep
