// The loop of a turn: passes over the board, and the board's reports that ask for them.

#include "game/Screens/Puzzle/Page/PuzzleMenu.h"

#include "engine/Core/ScopeGuard.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"

namespace Orlep::Puzzle {
namespace {

/// How long a board must have been still before the turn ends.
constexpr int SettleFrames = 10;

} // namespace

void PuzzleMenu::ListenToBoard() {
    const PuzzleEvents& events = m_Presenter.events();
    const auto reserveUpdate = [this] { m_State.reserveUpdate = true; };

    m_Stage.Listen(events.onMoveEnd, reserveUpdate);
    m_Stage.Listen(events.onChangePieceType, reserveUpdate);
    m_Stage.Listen(events.onFallMove,
                   [this](PiecePosition from, PiecePosition to) { m_PuzzleController.ResetPauseFall(from, to); });
    m_Stage.Listen(events.onFallEnd, [this](const PiecePtr& piece) {
        if (!m_State.stopUpdate && m_PuzzleController.FallEnd(*piece)) m_State.reserveUpdate = true;
    });
    m_Stage.Listen(events.onSwapAboveEnd, [this](const PiecePtr& piece) {
        if (m_PuzzleController.MoveAboveEnd(*piece)) m_State.reserveUpdate = true;
    });

    m_Stage.Listen(events.onReserveRainbow, [this](const PiecePtr& piece, PiecePosition) {
        if (m_State.stopUpdate) return;
        m_PuzzleController.AddReserveRainbow(*piece);
        Show(m_Stage).Forget();
    });
    m_Stage.Listen(events.onEndReserveRainbow, [this](const ItemExecuteData& activation) {
        if (m_State.stopUpdate) return;
        m_PuzzleController.ResolveRainbow(activation);
        m_State.hasUnseenRecords = m_State.reserveUpdate = true;
    });
    m_Stage.Listen(events.onMissileTargetRequest, [this](const MissileData& missile) { AnswerMissile(missile); });
    m_Stage.Listen(events.onMissileHitTarget,
                   [this](const MissileTarget& target) { return HitMissileTarget(m_Stage, target); });

    m_Stage.Listen(events.onPlayGeneratorEffect, [this] { ++m_State.playingGenerators; });
    m_Stage.Listen(events.onEndGeneratorEffect, [this] {
        --m_State.playingGenerators;
        m_State.reserveUpdate = true;
    });

    m_Stage.Listen(events.onEraseStart,
                   [this](const PiecePtr& piece, Vec2 position) { return CountErasure(m_Stage, piece, position); });
    m_Stage.Listen(events.onDamage, [this](const PiecePtr& piece, Vec2 position) {
        if (piece->pieceType() == PieceType::Post) m_Presenter.SubTarget(piece, position).Forget();
    });
}

void PuzzleMenu::Update(float deltaTime) {
    m_State.executedMissileHitTargetInFrame = false;
    if (std::exchange(m_State.reserveUpdate, false)) UpdatePuzzle(m_Stage).Forget();
    if (m_State.puzzleUpdating) ReleaseWaitingSpawns();
    // No hint once the stage is won or lost, nor while an item is made: it would point at a move that cannot be made,
    // and its pulse would keep the window drawing while the stage's last dialog waits for a tap.
    if (!EnableControl() || m_PuzzleData.hintDataList().empty()) return;
    UpdateHint(deltaTime);
    UpdateGrandma(deltaTime);
}

/// A turn, its items and a shuffle are answers that the player watches: the window must not slow down for rest while
/// the board moves. The hold belongs to the stage, and so goes with it.
Task<> PuzzleMenu::HoldFullRateWhileAnswering(TaskGroup& stage) {
    for (;;) {
        co_await stage.WaitUntil([this] { return IsAnswering(); });
        const FullRate watched = loop().HoldFullRate();
        co_await stage.WaitWhile([this] { return IsAnswering(); });
    }
}

bool PuzzleMenu::IsAnswering() const {
    return !m_State.stopUpdate && (m_State.puzzleUpdating || m_State.itemGenerating);
}

/// A spawned piece starts when the one before it has passed. That one may be destroyed first, and never say so.
void PuzzleMenu::ReleaseWaitingSpawns() {
    m_PuzzleData.pieceList.ForEachPiece([this](const IPiece& piece) {
        if (piece.pauseFall)
            m_PuzzleController.ResetPauseFall(piece.fallStartPosition, piece.fallStartPosition + BoardStep::Down);
    });
}

int PuzzleMenu::BeginPass() {
    m_State.puzzleUpdating = true;
    return ++m_State.latestPass;
}

Task<> PuzzleMenu::UpdatePuzzle(TaskGroup& stage) {
    const int pass = BeginPass();
    co_await Show(stage);
    co_await UpdatePuzzleInline(stage, pass);
}

Task<> PuzzleMenu::UpdatePuzzleInline(TaskGroup& stage, int pass) {
    if (m_State.stopUpdate) co_return;
    m_PuzzleController.Resolve();
    co_await Show(stage);
    if (m_PuzzleData.EnablePlayTargetEffect()) m_Presenter.PlayGrandmaGetTarget();
    co_await Fall(stage);
    co_await Settle(stage, pass);
}

Task<> PuzzleMenu::Show([[maybe_unused]] TaskGroup& stage) {
    if (m_State.stopUpdate) co_return;
    m_State.hasUnseenRecords = false;
    ++m_State.showing;
    const ScopeGuard shown([this] { --m_State.showing; });
    co_await m_Presenter.Update();
}

/// A fall discards the record of the items that went off, so it waits until the board has played them all.
Task<> PuzzleMenu::Fall(TaskGroup& stage) {
    co_await stage.WaitUntil(
        [this] { return m_State.stopUpdate || (m_State.showing == 0 && !m_State.hasUnseenRecords); });
    if (m_State.stopUpdate) co_return;
    m_PuzzleController.Fall();
    for (const MissileData& missile : m_PuzzleController.DropAimlessMissiles()) m_Presenter.DropMissile(missile);
    co_await Show(stage);
}

/// Whether something is under way that will bring another pass.
bool PuzzleMenu::IsPending() const {
    return m_State.reserveUpdate || m_State.playingGenerators > 0 || m_State.itemGenerating || m_State.shuffling ||
           m_PuzzleController.CheckPending();
}

Task<> PuzzleMenu::Settle(TaskGroup& stage, int pass) {
    const auto isLast = [this, pass] { return pass == m_State.latestPass && !m_State.stopUpdate && !IsPending(); };
    if (!isLast()) co_return;
    co_await stage.DelayFrames(SettleFrames);
    if (!isLast()) co_return;
    // The stage does not end before the player has seen the last targets counted.
    if (m_PuzzleController.CheckClear() || m_PuzzleData.turnCount <= 0)
        co_await stage.WaitWhile([this] { return m_Presenter.CheckPlayingTargetEffect(); });
    if (!isLast()) co_return;

    m_State.puzzleUpdating = false;
    TurnEndCheck();
}

void PuzzleMenu::AnswerMissile(const MissileData& missile) {
    if (m_State.stopUpdate) return;
    if (missile.IsPlain())
        m_Presenter.SetMissileTarget(missile, m_PuzzleController.GetMissileTarget(missile));
    else
        m_Presenter.SetMissileTargetPosition(missile, m_PuzzleController.GetCombineMissileTarget(missile));
}

/// One hit a frame, so that each is resolved before the next.
Task<> PuzzleMenu::HitMissileTarget(TaskGroup& stage, MissileTarget target) {
    while (std::exchange(m_State.executedMissileHitTargetInFrame, true)) co_await stage.NextFrame();
    if (m_State.stopUpdate) co_return;
    m_PuzzleController.EraseMissileTarget(target);
    m_State.hasUnseenRecords = m_State.reserveUpdate = true;
}

Task<> PuzzleMenu::CountErasure(TaskGroup& stage, PiecePtr piece, Vec2 position) {
    if (m_State.stopUpdate) co_return;
    if (piece->pieceType() == PieceType::BonusCoin) co_return co_await m_Presenter.AddCoin(position, 1);
    // A broken fence has left grass, which its target now asks for too.
    if (piece->pieceType() == PieceType::FenceParent && m_PuzzleData.FindTarget(PieceType::Grass)) {
        co_await stage.NextFrame();
        m_Presenter.SetTarget(*m_PuzzleData.FindTarget(PieceType::Grass));
    }
    co_await m_Presenter.SubTarget(piece, position);
}

} // namespace Orlep::Puzzle
