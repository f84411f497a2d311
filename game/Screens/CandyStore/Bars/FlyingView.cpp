/*
 * Moves one object through two bounces and a final flight, each step starting where the one before
 * ended. Horizontal drift and jump height are drawn at random, so that the objects of a burst
 * spread out.
 */
#include "game/Screens/CandyStore/Bars/FlyingView.h"

#include "engine/Scene/Tween.h"
#include "engine/Scene/World.h"

namespace Orlep {
namespace {

// In world units.
constexpr float MostDrift = 0.8f;
constexpr float FirstJump = 3;
constexpr float SecondJump = 2;

constexpr float LeastJumpScale = 0.4f;
constexpr float MostJumpScale = 1.2f;
constexpr float LegSeconds = 0.4f;
constexpr float FlightSeconds = 0.5f;

} // namespace

Task<> FlyingView::PlayAnimationAsync(Handle<Node> goal, Vec2 basePosition) {
    // Held until the coroutine ends.
    const FullRate watched = loop().HoldFullRate();
    const float direction = node().localPosition().x < basePosition.x ? -1 : 1;
    const float drift = direction * world().random().Range(0.f, MostDrift);
    // One scale serves both jumps, so the second always reaches two thirds of the first: 1.2 and
    // 0.8 units at the least, 3.6 and 2.4 at the most.
    const float jumpScale = world().random().Range(LeastJumpScale, MostJumpScale);

    co_await Bounce(FirstJump * jumpScale, drift);
    co_await Bounce(SecondJump * jumpScale, 0);
    co_await Tweens::MoveWorld(node(), goal->worldPosition(), FlightSeconds).SetEase(Ease::InCubic).Wait();
}

// The drift applies to each leg, so a bounce carries the object sideways by twice its value.
Task<> FlyingView::Bounce(float height, float drift) {
    co_await Leg({drift, height}, Ease::OutCubic);
    co_await Leg({drift, -height}, Ease::InCubic);
}

Task<> FlyingView::Leg(Vec2 step, Ease verticalEase) {
    const auto place = [this, start = node().worldPosition(), step, verticalEase](float progress) {
        node().SetWorldPosition(start + step * Vec2{progress, Evaluate(verticalEase, progress)});
    };
    // Progress itself stays linear, which keeps the sideways speed even; only the height is eased,
    // inside `place`.
    return Tweens::Value(node(), 0, 1, LegSeconds, place).SetEase(Ease::Linear).Wait();
}

} // namespace Orlep
