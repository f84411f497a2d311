// How a view follows its piece from cell to cell: swaps, falls and the rise of kites.

#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"

#include "engine/Scene/Animator.h"
#include "game/Screens/Puzzle/Pieces/PieceViewPositionManager.h"

namespace Orlep::Puzzle {
namespace {

constexpr float SwapSeconds = 0.1f;
constexpr float SwapAboveSpeed = 10;
constexpr auto FallStartDelay = 10ms;
/// How near a falling view comes to the one below it.
constexpr float FallGap = 1;
/// Lower than any view stands, so that a cell with none in the way holds nothing up.
constexpr float NoObstacle = -10000;
/// A spawned piece fades in over this part of its way into the board.
constexpr float EntranceStart = 0.3f;
constexpr float EntranceEnd = 0.75f;

/// A piece that ends higher up than the falling one is behind it, wherever it is drawn now.
bool IsInTheWay(const IPiece& other, const IPiece& falling) {
    return !other.pauseFall && !other.erased() && other.endPosition.y <= falling.endPosition.y;
}

} // namespace

PiecePosition PieceComponentBase::afterFallPosition() const {
    return m_AfterPiecePosition.CheckEmpty() ? m_PiecePosition : m_AfterPiecePosition;
}

bool PieceComponentBase::CheckReserveRainbowFalling() const {
    return m_PieceData->reserveRainbow() && afterFallPosition() != m_PiecePosition;
}

void PieceComponentBase::OnUpdate() {
    if (m_PieceData->pauseFall || isLeaving()) return;
    if (m_SwapAbovePosition)
        UpdateSwapAbove();
    else if (m_Falling)
        UpdateFall();
}

// Late, so that the view that is followed has made this frame's step.
void PieceComponentBase::OnLateUpdate() {
    const PieceComponentBase* followed = m_SamePositionPiece.get();
    if (!followed) return;
    node().SetPosition(followed->node().position());
    m_PieceData->nowViewPosition = followed->m_PieceData->nowViewPosition;
}

void PieceComponentBase::MoveRecordTo(PiecePosition cell) {
    if (m_PieceData->layer() == PieceLayer::Piece) m_Deps.positions.Move(*this, cell);
}

Task<> PieceComponentBase::Move(Vec2 position, PiecePosition cell) {
    if (m_PieceData->combined) return {};
    m_SwapMove.Kill();
    MoveRecordTo(cell);
    m_PieceData->nowViewPosition = m_PiecePosition = cell;
    m_AfterPiecePosition = PiecePosition::empty();
    m_Falling = false;
    m_SwapMove = Tweens::Move(node(), position, SwapSeconds).SetEase(Ease::Linear).OnComplete([this] {
        m_OnMoveEnd.Publish(m_PieceData);
    });
    return m_SwapMove.Wait();
}

void PieceComponentBase::Fall() {
    if (!m_SamePositionPiece && !m_FallStarting) StartFall(m_Use).Forget();
}

Task<> PieceComponentBase::StartFall(TaskGroup& use) {
    if (!m_Falling) {
        m_FallStarting = true;
        co_await use.Delay(FallStartDelay);
        m_FallStarting = false;
    }
    if (!isLeaving()) m_OnFallRootRequest.Publish(m_PieceData, m_PiecePosition);
}

void PieceComponentBase::SetFallPosition(Vec2 position, PiecePosition cell) {
    // Being told again where it is going must not restart the segment.
    if (!m_Falling || cell != m_AfterPiecePosition) m_BeforePosition = node().position();
    m_PieceData->nowViewPosition = m_AfterPiecePosition = cell;
    m_FallPosition = position;
    m_Falling = true;
    m_OnFallMove.Publish(PiecePosition(m_PiecePosition));
}

void PieceComponentBase::PauseFalling(Vec2 position, PiecePosition cell) {
    m_Falling = false;
    m_AfterPiecePosition = m_PiecePosition = cell;
    node().SetPosition(position);
    UpdateEntrance();
}

void PieceComponentBase::EndFalling() {
    if (m_Falling && !m_IsReserveErase && !m_Animator.IsInState("MatchGenerateItem")) Play("FallEnd");
    m_Falling = false;
}

void PieceComponentBase::UpdateFall() {
    // One step a frame at a constant speed: what is left of it at the end of a segment is not carried into the next.
    const float y = KeepDistance(m_FallSpeed * loop().deltaTime());
    if (y > m_FallPosition.y) {
        const float drop = m_BeforePosition.y - m_FallPosition.y;
        const float progress = drop > 0 ? Clamp01((m_BeforePosition.y - y) / drop) : 1;
        node().SetPosition({Lerp(m_BeforePosition.x, m_FallPosition.x, progress), y});
    } else {
        ArriveAtFallPosition();
    }
    UpdateEntrance();
}

/// Where a step down ends among the views in the cell ahead. One that stands less than a unit below this view, or level
/// with it or above it, holds it where it is. None comes nearer than a unit to the lowest of those that were looked at,
/// and a view that is nearer is lifted to that height: one that stops short can end up less than a unit above the next.
float PieceComponentBase::KeepDistance(float step) const {
    const float y = node().position().y;
    float obstacleY = NoObstacle;
    float bestGap = -NoObstacle;
    for (const PieceComponentBase* other : m_Deps.positions.Get(m_AfterPiecePosition)) {
        if (other == this || !IsInTheWay(*other->m_PieceData, *m_PieceData)) continue;
        const float gap = other->node().position().y - y;
        if (gap < bestGap) {
            obstacleY = other->node().position().y;
            bestGap = gap;
        }
        if (gap > -FallGap) {
            step = 0;
            break;
        }
    }
    return std::max(y - step, obstacleY + FallGap);
}

void PieceComponentBase::ArriveAtFallPosition() {
    node().SetPosition(m_FallPosition);
    m_BeforePosition = m_FallPosition;
    MoveRecordTo(m_AfterPiecePosition);
    const PiecePosition cell = m_PiecePosition = m_AfterPiecePosition;
    m_OnFallRootRequest.Publish(m_PieceData, cell);
    m_OnFallMove.Publish(cell);
}

/// Spawned pieces queue in the cell above their spawn point, where they must not be seen.
void PieceComponentBase::UpdateEntrance() {
    if (!m_Entering) return;
    m_Entering = m_PiecePosition == m_PieceData->fallStartPosition;
    const float drop = m_BeforePosition.y - m_FallPosition.y;
    const float progress = m_Falling && drop > 0 ? (m_BeforePosition.y - node().position().y) / drop : 0;
    node().SetOpacity(m_Entering ? Clamp01((progress - EntranceStart) / (EntranceEnd - EntranceStart)) : 1);
}

void PieceComponentBase::SwapAbove(Vec2 position, PiecePosition cell) {
    m_SwapAbovePosition = position;
    m_PieceData->nowViewPosition = m_AfterPiecePosition = cell;
    m_Falling = false;
    MoveRecordTo(cell);
}

void PieceComponentBase::UpdateSwapAbove() {
    const Vec2 goal = *m_SwapAbovePosition;
    node().SetPosition(MoveTowards({goal.x, node().position().y}, goal, SwapAboveSpeed * loop().deltaTime()));
    if (node().position() != goal) return;
    m_SwapAbovePosition.reset();
    m_PiecePosition = m_AfterPiecePosition;
    m_OnSwapAboveEnd.Publish(m_PieceData);
}

} // namespace Orlep::Puzzle
