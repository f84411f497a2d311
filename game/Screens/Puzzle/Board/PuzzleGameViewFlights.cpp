// Missiles and rainbow sweeps, which run beside the updates, in a conversation with the rules.

#include "game/Screens/Puzzle/Board/PuzzleGameView.h"

#include "engine/Core/ScopeGuard.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Rules/PuzzleItemDamageResolver.h"
#include "game/Screens/Puzzle/Effects/MissileFlyEffect.h"
#include "game/Screens/Puzzle/Effects/RainbowEffect.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"

#include <limits>

namespace Orlep::Puzzle {
namespace {

constexpr auto TargetRequestInterval = 600ms;

// A sweep takes 200 + 8 * 150 + 1000 = 2400 ms, and longer if it has to wait for others.
constexpr auto SweepWindUp = 200ms;
constexpr int SweepPasses = 8;
constexpr auto SweepPassInterval = 150ms;
/// How much further each pass reaches, in units.
constexpr float SweepStep = 2;
constexpr auto SweepHold = 1000ms;

/// The last pass reaches everything: the corners of the largest board lie further apart than its share.
float RangeOfPass(int pass) {
    // Pass 1 reaches 2 units and pass 7 reaches 14; pass 8 has no limit.
    return pass == SweepPasses ? std::numeric_limits<float>::max() : SweepStep * static_cast<float>(pass);
}

// The caller must keep the guard in a local, or the node goes at once. The handle is checked
// because the node may have been destroyed before the scope ends.
auto DestroyAtScopeEnd(Node& node) {
    return ScopeGuard([handle = Handle<Node>(node)] {
        if (handle) handle->Destroy();
    });
}

} // namespace

void PuzzleGameView::LaunchMissiles(const IPiece& piece) {
    // The loop walks a copy, so a change to the model's list during a launch cannot invalidate it.
    // FindFlight keeps a missile that is already in the air from being launched twice.
    for (const MissileData& missile : std::vector(m_PuzzleData.reserveMissileList))
        if (missile.executePieceId == piece.id() && !FindFlight(missile))
            ExecuteMissile(missile, GetCellWorldPosition(piece.nowViewPosition)).Forget();
}

Task<> PuzzleGameView::ExecuteMissile(MissileData missile, Vec2 launchPosition) {
    MissileFlyEffect& effect = MissileFlyEffect::Create(missile.missileType, m_EffectParent, m_Deps.audio);
    const auto discard = DestroyAtScopeEnd(effect.node());
    effect.PlayStart(launchPosition);
    const auto flight = std::make_shared<MissileFlight>(MissileTarget{missile});
    // Registered before the first request, because SetMissileTarget and SetMissileTargetPosition
    // find the flight through this list and an answer without an entry is lost.
    m_MissileTargetList.push_back(flight);

    const MissileTarget& target = flight->target;
    while (target.targetPiece->isEmpty() && target.targetPosition.CheckEmpty()) {
        // The wait comes before the request, so a missile without a target first asks 600 ms after
        // its start and then again every 600 ms until a piece or a cell is set.
        co_await Delay(TargetRequestInterval, flight->dropped.token());
        m_Events.onMissileTargetRequest.Publish(missile);
    }
    co_await Home(effect, flight);

    // Taken off the list before the hit is reported, so listeners no longer find this flight. The
    // local pointer keeps the target valid for the event.
    std::erase(m_MissileTargetList, flight);
    m_Events.onMissileHitTarget.Publish(target);
    co_await effect.Hit();
}

/// Flies until it arrives at a target that is still worth it, and asks for another whenever one is not.
Task<> PuzzleGameView::Home(Handle<MissileFlyEffect> effect, std::shared_ptr<MissileFlight> flight) {
    const CancellationToken token = flight->dropped.token();
    while (true) {
        if (const FlightGoal goal = GoalOf(flight->target); !goal.erased()) {
            co_await WaitFor(effect->MoveTarget(goal), token);
            // Checked again on arrival, as the target may have gone during the flight.
            if (!goal.erased() && IsWorthHitting(flight->target)) co_return;
        }
        // Gives up at least one frame per round; without it, a goal that stays erased would keep
        // the loop spinning. The answer to the request changes the flight's target, which the next
        // round reads.
        co_await NextFrame(token);
        m_Events.onMissileTargetRequest.Publish(flight->target.missileData);
    }
}

FlightGoal PuzzleGameView::GoalOf(const MissileTarget& target) const {
    // A plain missile follows the view of its piece, and any other flies to a fixed cell.
    if (!target.missileData.IsPlain()) return FlightGoal(GetCellWorldPosition(target.targetPosition));
    return FlightGoal(PieceViewRef(m_PieceComponentList.Get(target.targetPiece->id())));
}

bool PuzzleGameView::IsWorthHitting(const MissileTarget& target) const {
    if (!target.missileData.IsPlain()) return true;
    const IPiece& piece = *target.targetPiece;
    // For a post the state of the whole puzzle decides, not the piece's own erased flag.
    if (piece.pieceType() == PieceType::Post) return PuzzleItemDamageResolver::CheckEnablePostTarget(m_PuzzleData);
    return !piece.erased();
}

PuzzleGameView::MissileFlight* PuzzleGameView::FindFlight(const MissileData& missile) const {
    for (const auto& flight : m_MissileTargetList)
        if (flight->target.missileData.id == missile.id) return flight.get();
    // A flight that has landed or been dropped is not found, so late answers to it are ignored.
    return nullptr;
}

void PuzzleGameView::SetMissileTarget(const MissileData& missileData, PiecePtr target) {
    if (MissileFlight* flight = FindFlight(missileData)) flight->target.targetPiece = std::move(target);
}

void PuzzleGameView::SetMissileTargetPosition(const MissileData& missileData, PiecePosition position) {
    if (MissileFlight* flight = FindFlight(missileData)) flight->target.targetPosition = position;
}

void PuzzleGameView::DropMissile(const MissileData& missileData) {
    MissileFlight* dropped = FindFlight(missileData);
    if (!dropped) return;
    // Cancelled while the list still holds its share, so the flight is alive during the call.
    dropped->dropped.Cancel();
    std::erase_if(m_MissileTargetList, [dropped](const auto& flight) { return flight.get() == dropped; });
}

void PuzzleGameView::ReserveRainbow(const ItemExecuteData& activation) {
    if (m_PuzzleData.CheckReservingRainbow()) ReserveRainbowAsync(m_Sweeps, activation).Forget();
}

void PuzzleGameView::StopReserveRainbow() {
    m_Sweeps.Clear();
    // Sweeps that are cut off never reach their own decrement. Without this reset, later sweeps
    // would wait for a count of zero that never comes.
    m_GrowingSweeps = 0;
}

Task<> PuzzleGameView::ReserveRainbowAsync(TaskGroup& sweeps, ItemExecuteData activation) {
    const Vec2 centre = GetCellWorldPosition(activation.executePosition);
    RainbowEffect& burst = RainbowEffect::Create(m_EffectParent, m_Deps.audio);
    const auto discard = DestroyAtScopeEnd(burst.node());
    burst.Play(centre);
    ++m_GrowingSweeps;
    co_await sweeps.Delay(SweepWindUp);

    std::unordered_set<PieceId> struck;
    for (int pass = 1; pass <= SweepPasses; ++pass) {
        // The search is repeated on each pass, so pieces that have moved or appeared meanwhile are
        // judged by where they are now.
        for (PieceComponentBase* view : FindSweptPieces(activation.rainbowTargetPieceType, centre, RangeOfPass(pass))) {
            const PiecePtr piece = view->pieceData();
            // The burst reaches for a piece once, on the first pass that finds it, while the event
            // below is published on every pass that does.
            if (struck.insert(piece->id()).second) burst.Reach(view->node().worldPosition());
            m_Events.onReserveRainbow.Publish(piece, view->afterFallPosition());
        }
        co_await sweeps.Delay(SweepPassInterval);
    }
    co_await sweeps.Delay(SweepHold);

    // Sweeps that overlap end together.
    --m_GrowingSweeps;
    // With two sweeps, the first to finish lowers the count to 1 and waits here; the second lowers
    // it to 0, and then both report their end.
    co_await sweeps.WaitUntil([this] { return m_GrowingSweeps == 0; });
    m_Events.onEndReserveRainbow.Publish(activation);
}

std::vector<PieceComponentBase*> PuzzleGameView::FindSweptPieces(PieceType type, Vec2 centre, float range) const {
    std::vector<PieceComponentBase*> views = m_PieceComponentList.Values(PieceLayer::Piece);
    std::erase_if(views, [&](const PieceComponentBase* view) {
        const IPiece& piece = *view->pieceData();
        return piece.pieceType() != type || piece.erased() || view->isReserveErase() ||
               !m_PuzzleData.pieceList.CheckInnerArea(view->piecePosition()) ||
               m_PieceComponentList.Get(PieceLayer::Barrier, piece.nowViewPosition) ||
               Distance(view->node().worldPosition(), centre) > range;
    });
    return views;
}

} // namespace Orlep::Puzzle
