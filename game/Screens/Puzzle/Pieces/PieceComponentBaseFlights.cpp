// The short shows that others start on one view: hints and flights.

#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"

#include "engine/Core/ScopeGuard.h"
#include "engine/Scene/Animator.h"

namespace Orlep::Puzzle {
namespace {

/// A quarter of a cell.
constexpr float NudgeDistance = 0.32f;
// Seconds for one stroke, there or back: four strokes take 0.8 s, and with the rest of 1.2 s one
// nudge lasts about 2 s.
constexpr float NudgeSeconds = 0.2f;
// Has to be even, since mirrored strokes bring the view back to its start only after each second
// one.
constexpr int NudgeStrokes = 4;
constexpr auto NudgeRest = 1200ms;

constexpr float BonusArcHeight = 4;
constexpr float BonusArcSeconds = 0.75f;
constexpr float GatherSeconds = 0.4f;
constexpr float GlideSeconds = 0.5f;

} // namespace

Task<> PieceComponentBase::PlayItemGenerateAnimation() {
    Play("ItemGenerate");
    return m_Use.Delay(Seconds(m_Animator.LengthOf("ItemGenerate")));
}

Task<> PieceComponentBase::Pulse(TaskGroup& use, CancellationToken token) {
    // Runs however the wait ends, so a cancelled hint leaves the "Hint" state as a finished one
    // does.
    const ScopeGuard restore([this] { EndHint(); });
    Play("Hint");
    co_await use.Delay(Seconds(m_Animator.LengthOf("Hint")), token);
}

Task<> PieceComponentBase::Nudge(TaskGroup& use, PiecePosition vector, CancellationToken token) {
    // Read before it is raised below, so that the guard puts back the order from before the hint.
    const int order = node().sortingOrder();
    const ScopeGuard restore([this, order] {
        // The tween goes first: one still running would carry the base away again after the reset.
        Tweens::KillAll(m_MoveAnimationBase);
        m_MoveAnimationBase.SetPosition({});
        node().SetSortingOrder(order);
        EndHint();
    });
    Play("Hint");
    node().SetSortingOrder(order + 1);
    // A neighbour to the right, (1, 0), gives a reach of 0.32 to the right. Only the inner base
    // moves, so the node's own position stays free for swaps and falls.
    const Vec2 reach = Vec2{static_cast<float>(vector.x), static_cast<float>(vector.y)} * NudgeDistance;
    co_await Tweens::Move(m_MoveAnimationBase, reach, NudgeSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(NudgeStrokes, LoopMode::Mirror)
        .Wait(token);
    co_await use.Delay(NudgeRest, token);
}

/// The move that ends a hint may have started another state already.
void PieceComponentBase::EndHint() {
    if (m_Animator.IsInState("Hint")) Play("Empty");
}

Task<> PieceComponentBase::BonusItemMoveAsync(Vec2 goalPosition) {
    const Vec2 start = node().position();
    // Chosen so that the middle of the arc is BonusArcHeight above the start, whatever the goal's
    // height. From y 2 to y 0 the lift is 2 + 4 - 1 = 5. At t = 0.5 the line is at 1 and the
    // factor 4 * t * (1 - t) is 1, which gives 6.
    const float lift = start.y + BonusArcHeight - (start.y + goalPosition.y) / 2;
    Tweens::Value(node(), 0, 1, BonusArcSeconds,
                  [this, start, goalPosition, lift](float t) {
                      node().SetPosition(Lerp(start, goalPosition, t) + Vec2{0, 4 * t * (1 - t) * lift});
                  })
        .SetEase(Ease::OutSine)
        .OnComplete([this] { PlayGenerateAnimation(); });
    // Waits for one frame and not for the flight, so the caller can go on while the item is in the
    // air. The landing is handled by OnComplete alone.
    return m_Use.NextFrame();
}

Task<> PieceComponentBase::GenerateItemMoveAndEraseAsync(PieceComponentBase& targetComponent) {
    if (isLeaving()) return {};
    m_GenerateItem = true;
    node().SetIgnoresTouch(true);
    Play("Gather");
    const Vec2 start = node().worldPosition();
    // Captured by value and asked again at each step, so the piece follows an item that moves
    // during the flight.
    const FlightGoal goal(targetComponent);
    return Tweens::Value(node(), 0, 1, GatherSeconds,
                         [this, start, goal](float t) { node().SetWorldPosition(Lerp(start, goal.position(), t)); })
        .SetEase(Ease::OutSine)
        .OnComplete([this] {
            // It has shrunk into the item, and must not pop up again.
            node().SetOpacity(0);
            EraseAnimation(m_Use, false).Forget();
        })
        .Wait();
}

Task<> PieceComponentBase::EffectMoveAsync(Vec2 start, Vec2 goal) {
    node().SetWorldPosition(start);
    return Tweens::MoveWorld(node(), goal, GlideSeconds).SetEase(Ease::OutQuart).Wait();
}

Task<> PieceComponentBase::ShuffleMoveAsync(Vec2 goalPosition) {
    // The record moves before m_PiecePosition does, because the position manager looks for the
    // view in its present cell first. The cell is final before the glide starts, and clearing the
    // fall state keeps OnUpdate from pulling the view towards an old goal.
    MoveRecordTo(m_PieceData->endPosition);
    m_PiecePosition = m_PieceData->endPosition;
    m_AfterPiecePosition = PiecePosition::empty();
    m_Falling = false;
    return Tweens::Move(node(), goalPosition, GlideSeconds).SetEase(Ease::OutQuart).Wait();
}

} // namespace Orlep::Puzzle
