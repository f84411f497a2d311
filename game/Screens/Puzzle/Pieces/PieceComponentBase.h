#pragma once

#include "engine/Scene/Pointer.h"
#include "engine/Scene/Tween.h"
#include "game/Puzzle/Board/TurnRecords.h"
#include "game/Screens/Puzzle/Pieces/PieceViewRef.h"

namespace Engine {
class Animator;
class Emitter;
class SpriteRenderer;
struct SpriteInfo;
} // namespace Engine

namespace Orlep::Puzzle {

class PieceViewPositionManager;
class PuzzleAudioController;

/// The picture of one piece. It decides nothing: the board tells it what to show, and it reports when it has arrived
/// and what the player does to it. Positions are the board's own, unless they are said to be in the world.
///
/// Views are pooled. One use runs from Reset and Set to `onErase`, and whatever was under way ends with it.
class PieceComponentBase : public Component, public IPointerHandler, public IDragHandler {
public:
    struct Deps {
        PieceViewPositionManager& positions;
        PuzzleAudioController& audio;
    };

    PieceComponentBase(Node& node, Deps deps);

    Stream<SwapData> onSwap() const { return m_OnSwap; }
    Stream<PiecePtr> onSelect() const { return m_OnSelect; }
    Stream<PiecePtr> onMoveEnd() const { return m_OnMoveEnd; }
    /// Asks for the next step of a fall. The answer is SetFallPosition, PauseFalling or EndFalling, inside the event.
    Stream<PiecePtr, PiecePosition> onFallRootRequest() const { return m_OnFallRootRequest; }
    /// A fall leaves the cell, or reaches it.
    Stream<PiecePosition> onFallMove() const { return m_OnFallMove; }
    Stream<PiecePtr> onSwapAboveEnd() const { return m_OnSwapAboveEnd; }
    Stream<PiecePtr> onEraseStart() const { return m_OnEraseStart; }
    Stream<PiecePtr> onErase() const { return m_OnErase; }
    Stream<PiecePtr> onDamage() const { return m_OnDamage; }
    Stream<PiecePtr> onChangePieceType() const { return m_OnChangePieceType; }

    const PiecePtr& pieceData() const { return m_PieceData; }
    /// The cell in which the picture stands, or which it passed last.
    PiecePosition piecePosition() const { return m_PiecePosition; }
    /// The cell that it is on its way to.
    PiecePosition afterFallPosition() const;
    bool isFalling() const { return m_Falling; }
    /// A rainbow has reserved the piece.
    bool isReserveErase() const { return m_IsReserveErase; }
    bool erased() const { return m_Erased; }
    /// It is being erased, or is flying into a new item.
    bool isLeaving() const { return m_Erased || m_GenerateItem; }
    /// In the world: where a target or a coin takes off.
    virtual Vec2 GetTargetEffectStartPosition() const;

    void Reset();
    virtual void Set(const PiecePtr& piece, PiecePosition cell);
    /// Has the sounds that the view may play decoded ahead, once it is made.
    virtual void PrepareSounds() const;
    virtual void UpdatePieceData(const PiecePtr& piece);
    /// An item's effect has reached the piece, which survives.
    void PlayDamageEffect(const PiecePtr& piece) { UpdatePieceData(piece); }
    /// From now on it goes wherever the other goes, as ice does with the piece inside.
    void SetSamePositionPiece(PieceComponentBase& srcPiece) { m_SamePositionPiece = srcPiece; }
    void SetSortingLayer(std::string_view layerName) { node().SetSortingLayer(layerName); }
    /// In units a second.
    void SetFallSpeed(float speed) { m_FallSpeed = speed; }

    /// One half of a swap. A later one cancels it, and a piece that merges with another item stays where it is.
    Task<> Move(Vec2 position, PiecePosition cell);
    void Fall();
    void SetFallPosition(Vec2 position, PiecePosition cell);
    void PauseFalling(Vec2 position, PiecePosition cell);
    void EndFalling();
    /// Whether a rainbow has reserved the piece between two cells.
    bool CheckReserveRainbowFalling() const;
    /// Changes places with a rising kite, or rises as that kite.
    void SwapAbove(Vec2 position, PiecePosition cell);

    /// Does nothing to a view that is leaving already.
    void Erase(bool playParticle) { EraseAsync(playParticle).Forget(); }
    Task<> EraseAsync(bool playParticle);

    /// For a piece that was reserved before it had a view.
    void ReserveRainbowGenerate();
    void ReserveRainbow();

    void PlayGenerateAnimation() { Play("Generate"); }
    void PlayMatchGenerateItemAnimation() { Play("MatchGenerateItem"); }
    void PlayRainbowGenerateAnimation() { Play("GenerateRainbow"); }
    Task<> PlayItemGenerateAnimation();

    void PlayHintAnimation(CancellationToken token) { Pulse(m_Use, std::move(token)).Forget(); }
    /// Leans twice towards the neighbour.
    void HintMove(PiecePosition vector, CancellationToken token) { Nudge(m_Use, vector, std::move(token)).Forget(); }

    /// Starts an arc to the goal, and finishes a frame later, while that goes on.
    Task<> BonusItemMoveAsync(Vec2 goalPosition);
    /// Flies into the item that its match has made, and is erased there.
    Task<> GenerateItemMoveAndEraseAsync(PieceComponentBase& targetComponent);
    /// Between two points of the world.
    Task<> EffectMoveAsync(Vec2 start, Vec2 goal);
    Task<> ShuffleMoveAsync(Vec2 goalPosition);

protected:
    /// Just before the erasure starts.
    virtual void OnErasing() {}
    /// Nothing interrupts an erasure.
    void Play(std::string_view state);
    void PlaySE(std::string_view name) const;
    void PrepareSE(std::string_view name) const;

    Deps m_Deps;
    /// The work of the current use.
    TaskGroup m_Use{*this};
    SpriteRenderer& m_Image;
    Animator& m_Animator;
    /// Null for a piece that goes quietly.
    Emitter* m_Particle;
    Subject<PiecePtr> m_OnDamage;
    Subject<PiecePtr> m_OnChangePieceType;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent&) override { m_IsDragging = true; }
    void OnPointerUp(const PointerEvent&) override { m_IsDragging = false; }
    void OnPointerClick(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    bool AcceptsInput() const;
    PiecePosition SwapDirectionOf(Vec2 drag) const;

    void MoveRecordTo(PiecePosition cell);
    Task<> StartFall(TaskGroup& use);
    void UpdateFall();
    float KeepDistance(float step) const;
    void ArriveAtFallPosition();
    void UpdateSwapAbove();
    void UpdateEntrance();
    Task<> EraseAnimation(TaskGroup& use, bool playParticle);
    Task<> Pulse(TaskGroup& use, CancellationToken token);
    Task<> Nudge(TaskGroup& use, PiecePosition vector, CancellationToken token);
    void EndHint();

    Node& m_MoveAnimationBase = BindNode("Body");
    std::string m_EraseSe = node().param<std::string>("eraseSe", "");
    /// How far a finger must travel on each axis to ask for a swap, on a screen of the base size.
    Vec2 m_SwapBaseScreenSize = node().param<Vec2>("swapBaseScreenSize");
    Vec2 m_SwapDist = node().param<Vec2>("swapDist");
    bool m_Touchable = !node().ignoresTouch();

    PiecePtr m_PieceData = MakeEmptyPiece();
    PiecePosition m_PiecePosition;
    PiecePosition m_AfterPiecePosition = PiecePosition::empty();
    Vec2 m_FallPosition;
    Vec2 m_BeforePosition;
    std::optional<Vec2> m_SwapAbovePosition;
    PieceViewRef m_SamePositionPiece;
    Tween m_SwapMove;
    float m_FallSpeed = 0;
    bool m_FallStarting = false;
    bool m_Falling = false;
    /// It was spawned, and has not reached the board yet.
    bool m_Entering = false;
    bool m_Erased = false;
    bool m_GenerateItem = false;
    bool m_IsReserveErase = false;
    bool m_IsDragging = false;

    Subject<SwapData> m_OnSwap;
    Subject<PiecePtr> m_OnSelect;
    Subject<PiecePtr> m_OnMoveEnd;
    Subject<PiecePtr, PiecePosition> m_OnFallRootRequest;
    Subject<PiecePosition> m_OnFallMove;
    Subject<PiecePtr> m_OnSwapAboveEnd;
    Subject<PiecePtr> m_OnEraseStart;
    Subject<PiecePtr> m_OnErase;
};

} // namespace Orlep::Puzzle
