#pragma once

#include "game/Screens/Puzzle/Effects/BoardEffect.h"

namespace Orlep::Puzzle {

/// A rainbow while it sweeps the board. Whoever creates it destroys it, when the sweep ends.
class RainbowEffect final : public Component {
public:
    static RainbowEffect& Create(Node& parent, PuzzleAudioController& audio);
    /// Has its file read and expanded ahead, on another thread.
    static void Prepare(Engine::Layouts& layouts);
    RainbowEffect(Node& node, PuzzleAudioController& audio) : Component(node), m_Audio(audio) {}

    void Play(Vec2 executePosition);
    /// Throws a bolt at a piece that the sweep has caught.
    void Reach(Vec2 piecePosition);

private:
    PuzzleAudioController& m_Audio;
    Animator& m_Animator = Bind<Animator>();
    Node& m_BoltTemplate = BindNode("BoltTemplate");
    Node& m_Bolts = BindNode("Bolts");
};

} // namespace Orlep::Puzzle
