/*
 * Shows a leftover move flying to a piece: it appears, flies for a second and plays its
 * transformation, and the task then ends so that the piece can change. Each call of the view's
 * Play creates its own effect, so several can be in the air at once.
 */
#include "game/Screens/Puzzle/Effects/ClearItemGenerateEffectView.h"

#include "engine/Scene/Layouts.h"
#include "engine/Scene/Tween.h"
#include "engine/Scene/World.h"
#include "framework/UI/AnimationUtility.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

namespace {

constexpr float FlightSeconds = 1;
constexpr std::string_view Layout = "ClearItemGenerateEffect";

} // namespace

Task<> ClearItemGenerateEffect::Play(Vec2 position, Vec2 targetPosition, CancellationToken token) {
    // Also when the show is skipped: nothing is to hang over the board behind the dialog.
    const ScopeGuard fade([this] {
        // An effect that has already ended has no star to hide and must not be destroyed again.
        if (isEnded()) return;
        BindNode("Star").SetActive(false);
        // The guard cannot wait, so the particles die out on their own after Play has returned.
        DestroyAsync().Forget();
    });
    node().SetWorldPosition(position);
    co_await AnimationUtility::AnimationAsync(m_Animator, "PieceGenerate", {}, token);
    m_Audio.PlaySE(m_Se);
    co_await Tweens::MoveWorld(node(), targetPosition, FlightSeconds).SetEase(Ease::OutQuart).Wait(token);
    co_await AnimationUtility::AnimationAsync(m_Animator, "PieceTransformation", {}, token);
}

ClearItemGenerateEffectView::ClearItemGenerateEffectView(Node& node, Deps deps) : Component(node), m_Deps(deps) {
    // Matches the layout that Play instantiates, so that the first flight need not wait for it.
    world().layouts().Prepare({Layout});
}

Task<> ClearItemGenerateEffectView::Play(Vec2 position, Vec2 targetPosition, CancellationToken token) {
    auto& effect = world().Instantiate(Layout, node()).Add<ClearItemGenerateEffect>(m_Deps.audio);
    return effect.Play(position, targetPosition, std::move(token));
}

} // namespace Orlep::Puzzle
