/*
 * Picks the animation of the character on the HUD, with the name of the current animation as the
 * only state. A loop or a reaction that is already running is not started again. Reactions play
 * once and have the idle loop queued behind them.
 */
#include "game/Screens/Puzzle/Hud/PuzzleGrandmaView.h"

namespace Orlep::Puzzle {

namespace {

constexpr std::string_view Idle = "Puzzle_Idle";
constexpr std::string_view Anxious = "Puzzle_Aseri";
constexpr std::string_view AnxiousStart = "Puzzle_Aseri_start";
constexpr std::string_view AnxiousLoop = "Puzzle_Aseri_loop";
constexpr std::string_view Asleep = "Puzzle_Inemuri";
constexpr std::string_view Sad = "Puzzle_Kanasii";
constexpr std::string_view Surprised = "Puzzle_Odoroku";
constexpr std::string_view Happy = "Puzzle_yorokobu";

} // namespace

void PuzzleGrandmaView::PlayIdle() {
    // Does not ask about anxiety, unlike PlayIdleManyTurn, so it replaces an anxious animation
    // too.
    Loop(Idle);
}

void PuzzleGrandmaView::PlayIdleManyTurn() {
    if (!isAnxious()) Loop(Idle);
}

void PuzzleGrandmaView::PlayGetTarget() {
    React(Surprised);
}

void PuzzleGrandmaView::PlayLessTurn() {
    if (isAnxious()) return;
    m_Character.Play(AnxiousStart, false);
    m_Character.Queue(AnxiousLoop, true);
}

void PuzzleGrandmaView::PlayClear() {
    React(Happy);
}

void PuzzleGrandmaView::PlayFailed() {
    React(Sad);
}

void PuzzleGrandmaView::PlayLongThing() {
    if (!isAnxious()) Loop(Asleep);
}

void PuzzleGrandmaView::PlayWakeUp() {
    // Only dozing is broken off; a reaction or anxiety runs on.
    if (m_Character.animationName() == Asleep) PlayIdle();
}

void PuzzleGrandmaView::Rest(bool isResting) {
    if (isResting) {
        m_Character.animator().Hold(Idle);
    } else {
        m_Character.Play(Idle, true);
    }
}

void PuzzleGrandmaView::Loop(std::string_view animation) {
    if (m_Character.animationName() != animation) m_Character.Play(animation, true);
}

void PuzzleGrandmaView::React(std::string_view animation) {
    if (m_Character.animationName() == animation) return;
    m_Character.Play(animation, false);
    m_Character.Queue(Idle, true);
}

bool PuzzleGrandmaView::isAnxious() const {
    // The prefix covers both the start and the loop, so PlayLessTurn does not begin again between
    // the two.
    return m_Character.animationName().starts_with(Anxious);
}

} // namespace Orlep::Puzzle
