/*
 * Shows the pieces that a generator has produced flying to their places. Play takes the list from
 * the generator and starts one flight per piece. Each flight creates an effect, sends it along an
 * arc, plays its animation and then lets the target's view take on its new type. The returned task
 * ends when all flights have.
 */
#include "game/Screens/Puzzle/Effects/GeneratorEffectView.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Layouts.h"
#include "engine/Scene/Tween.h"
#include "engine/Scene/World.h"
#include "framework/UI/AnimationUtility.h"
#include "game/Puzzle/Pieces/GeneratorPiece.h"
#include "game/Screens/Puzzle/Hud/PuzzleSpriteGetter.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"
#include "game/Screens/Puzzle/Pieces/StandardPieceComponent.h"

namespace Orlep::Puzzle {

namespace {

constexpr float FlightSeconds = 0.7f;
constexpr float ArcHeight = 2;
constexpr std::string_view Layout = "GenerateEffect";

} // namespace

void GenerateEffect::SetType(const IPiece& piece) {
    m_Sprite.SetSprite(PuzzleSpriteGetter::GetPieceSprite(piece.pieceType()));
}

Task<> GenerateEffect::FlyTo(FlightGoal goal) {
    const Vec2 start = node().worldPosition();
    // Asks for the goal anew at each step, so the arc bends after a target that moves.
    const auto fly = [&](float t) { node().SetWorldPosition(ArcPosition(start, goal.position(), ArcHeight, t)); };
    co_await Tweens::Value(node(), 0, 1, FlightSeconds, fly).SetEase(Ease::OutSine).Wait();
    // Left running beside PlayAnimation, so that the effect stays on its target while the
    // animation plays.
    PositionLoop(goal).Forget();
}

Task<> GenerateEffect::PositionLoop(FlightGoal goal) {
    // PlayAnimation hides the sprite at its end, and that ends this loop.
    while (m_Sprite.activeAndEnabled()) {
        node().SetWorldPosition(goal.position());
        co_await NextFrame();
    }
}

Task<> GenerateEffect::PlayAnimation() {
    m_Animator.Play("PieceGenerate");
    co_await AnimationUtility::WaitAnimationAsync(m_Animator, "PieceGenerate");
    m_Sprite.SetActive(false);
}

Task<> GeneratorEffectView::Play(std::shared_ptr<GeneratorPiece> generatorPiece) {
    loop().log().Info("GeneratorEffectView Play : " + generatorPiece->id().ToString());
    // Copied before the reset, since the flights still need the pieces. The reset keeps a later
    // Play from showing them again.
    const std::vector<PiecePtr> produced = generatorPiece->generatePieceList();
    generatorPiece->ResetGeneratePieceList();

    std::vector<Task<>> flights;
    flights.reserve(produced.size());
    for (const PiecePtr& piece : produced) flights.push_back(PlaySingle(generatorPiece, piece));
    return WhenAll(std::move(flights));
}

GeneratorEffectView::GeneratorEffectView(Node& node, PieceComponentManager& views, PuzzleData& puzzleData)
    : Component(node), m_PieceComponentList(views), m_PuzzleData(puzzleData) {
    world().layouts().Prepare({Layout});
}

// Both pieces are held by value, so they outlive the waits of the flight.
Task<> GeneratorEffectView::PlaySingle(std::shared_ptr<GeneratorPiece> generatorPiece, PiecePtr targetPiece) {
    // A plain pointer will do for the source, which is used only before the first wait. The target
    // is needed after the flight and is held by a PieceViewRef.
    const PieceComponentBase* source = m_PieceComponentList.Get(PieceLayer::Piece, generatorPiece->id());
    const PieceViewRef target = m_PieceComponentList.Get(PieceLayer::Piece, targetPiece->id());
    // With either view missing there is no way to fly, and the effect is not created.
    if (!source || !target) co_return;

    auto& effect = world().Instantiate(Layout, node()).Add<GenerateEffect>();
    effect.node().SetWorldPosition(source->node().worldPosition());
    effect.SetType(*targetPiece);
    co_await effect.FlyTo(FlightGoal(target));
    co_await effect.PlayAnimation();
    // Not waited for, so the view changes its type while the last particles fade.
    effect.DestroyAsync().Forget();

    // An item may have destroyed the piece meanwhile.
    if (auto* view = dynamic_cast<StandardPieceComponent*>(target.get())) view->ChangeType(targetPiece);
    generatorPiece->CheckCompleted(m_PuzzleData);
}

} // namespace Orlep::Puzzle
