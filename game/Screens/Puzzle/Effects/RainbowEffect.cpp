/*
 * Shows a sweeping rainbow: Play sounds the burst and places the node, and each Reach adds one
 * bolt from there to a caught piece.
 */
#include "game/Screens/Puzzle/Effects/RainbowEffect.h"

#include "engine/Scene/Layouts.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

namespace {

constexpr std::string_view Layout = "RainbowEffect";

} // namespace

RainbowEffect& RainbowEffect::Create(Node& parent, PuzzleAudioController& audio) {
    return parent.world().Instantiate(Layout, parent).Add<RainbowEffect>(audio);
}

void RainbowEffect::Prepare(Engine::Layouts& layouts) {
    layouts.Prepare({Layout});
}

void RainbowEffect::Play(Vec2 executePosition) {
    m_Audio.PlaySE(SoundNameKeys::seRainbowBurst);
    node().SetWorldPosition(executePosition);
    m_Animator.Play("Start");
}

void RainbowEffect::Reach(Vec2 piecePosition) {
    // Measured in the space of the bolts' parent, in which width and rotation are set. A way of
    // (3, 4) gives a bolt 5 long, turned by about 53 degrees.
    const Vec2 way = m_Bolts.WorldToLocal(piecePosition);
    Node& bolt = m_BoltTemplate.Instantiate(m_Bolts);
    bolt.SetWidth(way.length());
    bolt.SetRotation(Degrees(std::atan2(way.y, way.x)));
}

} // namespace Orlep::Puzzle
