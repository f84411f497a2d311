#pragma once

#include "engine/Core/Cancellation.h"
#include "engine/Core/Task.h"
#include "engine/Scene/Ease.h"
#include "engine/Scene/Node.h"

#include <functional>

namespace Engine {

class Graphic;
class TweenState;

enum class LoopMode { Restart, Mirror };

/// A handle to a timed change of a node. The tween runs by itself from the moment it is made, with or without the
/// handle, and reads its start value when its delay is over. It is killed with its node. The default ease is OutQuad.
///
///     Tweens::Move(node(), goal, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
///     co_await Tweens::Scale(m_Icon, 1.5f, 0.1f).Wait(token);
class Tween {
public:
    static constexpr int Forever = -1;

    /// No tween: every operation does nothing.
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Runs `count` times in all. Mirrored, every second run goes backwards.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Kills the tween when the token is cancelled.
    Tween SetToken(CancellationToken token) const;
    Tween OnUpdate(std::function<void()> action) const;
    /// Runs only if the tween reaches its end.
    Tween OnComplete(std::function<void()> action) const;

    // For a sequence. The parts must be new, and cannot loop for ever.

    Tween Append(const Tween& part) const;
    /// Starts the part together with the one appended last.
    Tween Join(const Tween& part) const;
    Tween Insert(float atSeconds, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> action) const;

    bool playing() const;
    /// Stops where it is, without the completion.
    void Kill() const;
    /// Jumps to the end, with the completion.
    void Complete() const;
    /// Completes with the tween; ends as cancelled if it is killed, which the token does too.
    Task<> Wait(CancellationToken token = {}) const;

private:
    std::shared_ptr<TweenState> m_State;
};

/// Times are seconds. "Move", "Jump" and "Path" change `Node::position`; their "World" forms the world position.
namespace Tweens {

/// Calls `apply` with the eased value, for as long as `owner` exists.
Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Delay(Node& owner, float seconds, std::function<void()> action);
/// An empty sequence, linear, to append to.
Tween Sequence(Node& owner);

Tween Move(Node& node, Vec2 goal, float seconds);
Tween MoveX(Node& node, float goal, float seconds);
Tween MoveY(Node& node, float goal, float seconds);
Tween MoveWorld(Node& node, Vec2 goal, float seconds);
Tween MoveWorldX(Node& node, float goal, float seconds);
Tween MoveWorldY(Node& node, float goal, float seconds);
/// Goes straight to the goal, and on top of that rises by `height` and comes down, `hops` times. Linear.
Tween Jump(Node& node, Vec2 goal, float height, float seconds, int hops = 1);
Tween JumpWorld(Node& node, Vec2 goal, float height, float seconds, int hops = 1);
/// Follows a Catmull-Rom curve from where the node is through the points, at an even speed. Linear.
Tween Path(Node& node, std::vector<Vec2> points, float seconds);
Tween PathWorld(Node& node, std::vector<Vec2> points, float seconds);

Tween Scale(Node& node, Vec2 goal, float seconds);
Tween Scale(Node& node, float goal, float seconds);
Tween Resize(Node& node, Vec2 goal, float seconds);
/// Turns through the whole difference: from 0 to 360 is a full turn. It ends on the same angle within ±180.
Tween Rotate(Node& node, float degrees, float seconds);
/// The opacity of the node and all below it.
Tween Fade(Node& node, float opacity, float seconds);
Tween Tint(Graphic& graphic, Color goal, float seconds);

/// Swings out by the amount and dies down to where it began. `vibrato` is the swings a second (there are always two:
/// out and back); `elasticity` is how far it overshoots to the other side, from 0 to 1.
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);

/// Kills every tween of this node, without their completions.
void KillAll(Node& node);

} // namespace Tweens

} // namespace Engine
