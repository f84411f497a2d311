/*
 * Shows a banner once: it stops the music, plays a sound, runs the animation, then tells the
 * listeners and hides itself.
 */
#include "game/Screens/Puzzle/Hud/PuzzleFailedDirection.h"

#include "framework/UI/AnimationUtility.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

namespace {

constexpr int MusicFadeMilliseconds = 500;

} // namespace

PuzzleFailedView::PuzzleFailedView(Node& node, Deps deps) : Component(node), m_Deps(deps) {
    SetActive(false);
}

void PuzzleFailedView::Play() {
    m_Deps.audioPlayer.StopBGM(MusicFadeMilliseconds).Forget();
    m_Deps.audio.PlaySE(SoundNameKeys::sePuzzleFailed);
    SetActive(true);
    // Not awaited: Play returns at once, and the end is known through onEnd.
    Move().Forget();
}

Task<> PuzzleFailedView::Move() {
    co_await AnimationUtility::AnimationAsync(m_Animator, "Move");
    m_OnEnd.Publish();
    SetActive(false);
}

} // namespace Orlep::Puzzle
