/*
 * Flies the picture of a collected piece to a target position. The view picks a layout and a
 * sprite, places the layout under its own node and leaves the flight to a TargetEffect there. That
 * effect lifts off, follows an arc, sounds its landing and then removes itself. The caller's wait
 * ends at the landing, while the removal may go on.
 */
#include "game/Screens/Puzzle/Effects/TargetEffectView.h"

#include "engine/Scene/Layouts.h"
#include "engine/Scene/Tween.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"
#include "framework/UI/AnimationUtility.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Screens/Puzzle/Hud/PuzzleSpriteGetter.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

namespace {

constexpr float RiseHeight = 2;
constexpr float RiseSeconds = 0.5f;
constexpr float ArcHeight = 2;

constexpr std::string_view TreasureFlyIn = "TreasureFlyIn";

std::string_view FlyInOf(PieceType type) {
    switch (type) {
    case PieceType::BonusCoin: return "CoinFlyIn";
    case PieceType::Post: return "LetterFlyIn";
    case PieceType::MixParent:
    case PieceType::MixAllParent:
    case PieceType::CupboardParent:
    case PieceType::VaultParent:
    case PieceType::FenceParent:
    case PieceType::LanternParent: return "BlockFlyIn";
    default: return "PieceFlyIn";
    }
}

} // namespace

TargetEffect::TargetEffect(Node& node, PuzzleAudioController& audio) : BoardEffect(node), m_Audio(audio) {
    m_Audio.Prepare(m_LandingSe);
}

Task<> TargetEffect::Play(Vec2 position, Vec2 targetPosition) {
    node().SetWorldPosition(position);
    m_Audio.PlaySE(m_Se);
    co_await LiftOff();

    // Read only after the lift-off, which may have moved the node. Taking the start from
    // `position` would make the picture jump back as the arc begins.
    const Vec2 start = node().worldPosition();
    const auto fly = [=, this](float t) { node().SetWorldPosition(ArcPosition(start, targetPosition, ArcHeight, t)); };
    co_await Tweens::Value(node(), 0, 1, m_Duration, fly).SetEase(Ease::OutSine).Wait();
    m_Audio.PlaySE(m_LandingSe);
    // Not awaited, so Play finishes on arrival. The node stays a child of the view until it is
    // destroyed, and until then CheckPlaying returns true.
    DestroyAsync().Forget();
}

Task<> TargetEffect::LiftOff() {
    // Without an Animator the node rises by itself: from a local y of 3 it reaches 5 in half a
    // second.
    if (!m_Animator)
        return Tweens::MoveY(node(), node().position().y + RiseHeight, RiseSeconds).SetEase(Ease::Linear).Wait();
    m_Animator->Play("Generate");
    return AnimationUtility::WaitAnimationAsync(*m_Animator, "Generate");
}

Task<> TargetEffect::DestroyAsync() {
    // The picture goes at once in both cases; only the particles may outlast it.
    BindNode("Picture").SetActive(false);
    if (m_DestoryWaitParticles) return BoardEffect::DestroyAsync();
    node().Destroy();
    return {};
}

TargetEffectView::TargetEffectView(Node& node, Deps deps) : Component(node), m_Deps(deps) {
    using enum PieceType;
    // One kind stands for each branch of FlyInOf: MixParent for the six block kinds, Piece01 for
    // the default. A new branch there needs its own entry here to be prepared as well.
    world().layouts().Prepare({FlyInOf(BonusCoin), FlyInOf(Post), FlyInOf(MixParent), FlyInOf(Piece01), TreasureFlyIn});
}

Task<> TargetEffectView::Play(const IPiece& piece, Vec2 position, Vec2 targetPosition) {
    if (const auto* treasure = piece.As<TreasureParentPiece>())
        return Play(TreasureFlyIn, treasure->imageName(), position, targetPosition);
    return Play(piece.pieceType(), position, targetPosition);
}

Task<> TargetEffectView::Play(PieceType pieceType, Vec2 position, Vec2 targetPosition) {
    // The sprite's name is a temporary that the string_view only borrows. The overload called here
    // is no coroutine and is done with the name before it returns.
    return Play(FlyInOf(pieceType), PuzzleSpriteGetter::GetTargetSprite(pieceType), position, targetPosition);
}

Task<> TargetEffectView::Play(std::string_view layout, std::string_view sprite, Vec2 position, Vec2 targetPosition) {
    const SpriteInfo* picture = world().sprites().Find(sprite);
    // Checked before anything is instantiated, so a kind without a picture leaves no empty node in
    // the layer.
    if (!picture) return {};
    auto& effect = world().Instantiate(layout, node()).Add<TargetEffect>(m_Deps.audio);
    effect.Bind<SpriteGraphic>("Picture").SetSprite(picture);
    return effect.Play(position, targetPosition);
}

} // namespace Orlep::Puzzle
