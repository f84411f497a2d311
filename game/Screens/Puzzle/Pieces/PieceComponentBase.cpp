/*
 * Carries out what the board orders for one pooled view, and turns clicks and drags into onSelect
 * and onSwap. Timed work runs in m_Use, which Reset empties before the view takes its next piece
 * through Set. Erasing is a one-way step within a use: m_Erased shuts out input, further states
 * through Play and a second erasure until Reset lowers it.
 */
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"

#include "engine/Scene/Animator.h"
#include "engine/Scene/Emitter.h"
#include "engine/Scene/Geometry.h"
#include "game/Screens/Puzzle/Pieces/PieceViewPositionManager.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

PieceComponentBase::PieceComponentBase(Node& node, Deps deps)
    : Component(node),
      m_Deps(deps),
      m_Image(Bind<SpriteRenderer>("Image")),
      m_Animator(Bind<Animator>()),
      m_Particle(BindOptional<Emitter>("Particle")) {}

Vec2 PieceComponentBase::GetTargetEffectStartPosition() const {
    return m_Image.node().worldPosition();
}

void PieceComponentBase::Reset() {
    // Tasks and tweens stop first, so that nothing of the previous use writes to the state below.
    // The old piece stays until Set replaces it.
    m_Use.Clear();
    Tweens::KillAll(node());
    node().SetOpacity(1);
    m_AfterPiecePosition = PiecePosition::empty();
    m_SwapAbovePosition.reset();
    m_SamePositionPiece = {};
    m_FallStarting = m_Falling = m_Erased = m_GenerateItem = m_IsReserveErase = m_IsDragging = false;
    // An erasure makes the node ignore touch. m_Touchable holds the setting from construction, so
    // a node that ignored touch from the start goes on doing so.
    node().SetIgnoresTouch(!m_Touchable);
}

void PieceComponentBase::Set(const PiecePtr& piece, PiecePosition cell) {
    m_PieceData = piece;
    piece->nowViewPosition = m_PiecePosition = cell;
    // Only this layer is registered by cell; EraseAnimation tests the same condition before it
    // removes the view.
    if (piece->layer() == PieceLayer::Piece) m_Deps.positions.Set(*this, cell);
    m_Entering = piece->generateFall && cell == piece->fallStartPosition;
    UpdateEntrance();
}

void PieceComponentBase::UpdatePieceData(const PiecePtr& piece) {
    m_PieceData = piece;
    if (!m_IsReserveErase || piece->reserveRainbow()) return;
    m_IsReserveErase = false;
    m_Animator.SetBool("reserveRainbow", false);
    Play("Empty");
}

void PieceComponentBase::ReserveRainbowGenerate() {
    m_IsReserveErase = true;
    m_Animator.SetBool("reserveRainbow", true);
}

void PieceComponentBase::ReserveRainbow() {
    // exchange returns the old flag, so repeated calls, or one after ReserveRainbowGenerate, do
    // not restart the animation.
    if (!std::exchange(m_IsReserveErase, true)) Play("ReserveRainbow");
}

Task<> PieceComponentBase::EraseAsync(bool playParticle) {
    if (destroyed() || isLeaving()) return {};
    return EraseAnimation(m_Use, playParticle);
}

Task<> PieceComponentBase::EraseAnimation(TaskGroup& use, bool playParticle) {
    // OnErasing comes before the flag, because Play refuses once m_Erased is set. "Erase" goes
    // straight to the animator for the same reason.
    OnErasing();
    m_Erased = true;
    node().SetIgnoresTouch(true);
    if (m_PieceData->layer() == PieceLayer::Piece) m_Deps.positions.Remove(*this);
    m_OnEraseStart.Publish(m_PieceData);

    if (playParticle && m_Particle) {
        PlaySE(m_EraseSe);
        m_Particle->Play();
    }
    m_Animator.Play("Erase");
    co_await use.Delay(Seconds(m_Animator.LengthOf("Erase")));
    // Particles may outlast the animation, so onErase waits for both.
    if (m_Particle) co_await use.WaitWhile([this] { return m_Particle->isAlive(); });
    m_OnErase.Publish(m_PieceData);
}

void PieceComponentBase::Play(std::string_view state) {
    if (!m_Erased) m_Animator.Play(state);
}

void PieceComponentBase::PlaySE(std::string_view name) const {
    m_Deps.audio.PlaySE(name);
}

void PieceComponentBase::PrepareSE(std::string_view name) const {
    m_Deps.audio.Prepare(name);
}

void PieceComponentBase::PrepareSounds() const {
    PrepareSE(m_EraseSe);
}

bool PieceComponentBase::AcceptsInput() const {
    return !isLeaving() && !m_PieceData->erased();
}

void PieceComponentBase::OnPointerClick(const PointerEvent&) {
    if (!AcceptsInput()) return;
    // A reserved piece skips the tap animation, but can still be selected.
    if (!m_IsReserveErase) Play("Tap");
    m_OnSelect.Publish(m_PieceData);
}

/// The distances scale with the side of the screen that limits a picture of the base size; a drag along both axes
/// swaps sideways. Pointers arrive on the reference screen, which a window of any shape shows whole at one scale, so a
/// distance of the reference screen stands for the same share of the limiting side of every window.
PiecePosition PieceComponentBase::SwapDirectionOf(Vec2 drag) const {
    const Vec2 screen = Engine::ScreenSize;
    // This picks the smaller of the two ratios. A base of 1000 by 2000 on a screen of 1000 by 1500
    // gives 0.75, so a distance of 80 becomes 60.
    const float scale = m_SwapBaseScreenSize.x / m_SwapBaseScreenSize.y > screen.x / screen.y
                            ? screen.x / m_SwapBaseScreenSize.x
                            : screen.y / m_SwapBaseScreenSize.y;
    const Vec2 distance = m_SwapDist * scale;
    if (std::abs(drag.x) > distance.x) return drag.x > 0 ? BoardStep::Right : BoardStep::Left;
    if (std::abs(drag.y) > distance.y) return drag.y > 0 ? BoardStep::Up : BoardStep::Down;
    return {};
}

void PieceComponentBase::OnDrag(const PointerEvent& event) {
    if (!m_IsDragging || !AcceptsInput()) return;
    // The drag is measured from the press, so small moves add up until they pass the distance.
    const PiecePosition direction = SwapDirectionOf(event.position - event.pressPosition);
    if (direction.IsZero()) return;
    // One swap for each press.
    m_IsDragging = false;
    m_OnSwap.Publish({m_PieceData, direction, m_PiecePosition});
}

} // namespace Orlep::Puzzle
