#pragma once

#include "engine/Scene/Animator.h"

namespace Engine {

/// A cut-out figure: nested nodes are its joints, and the states of its element are its animations.
class Character : public Component {
public:
    static constexpr bool comesFromLayout = true;

    explicit Character(Node& node) : Component(node) {}

    /// Cuts to an animation, and forgets those that were queued.
    void Play(std::string_view animation, bool loop) { animator().PlayClip(animation, loop); }
    /// Plays an animation when the current one, and those queued before, have run to their end.
    void Queue(std::string_view animation, bool loop) { animator().QueueClip(animation, loop); }

    const std::string& animationName() const { return animator().stateName(); }
    bool HasAnimation(std::string_view animation) const { return animator().HasState(animation); }
    /// In seconds.
    float LengthOf(std::string_view animation) const { return animator().LengthOf(animation); }
    /// Where a joint is now, in the world.
    Vec2 JointPosition(std::string_view joint) const { return BindNode(joint).worldPosition(); }

    Animator& animator() const { return Bind<Animator>(); }
};

} // namespace Engine
