#pragma once

#include "game/Screens/Puzzle/Effects/BoardEffect.h"

namespace Orlep::Puzzle {

/// A move left over after a clear, as it flies from the counter to the piece that it turns into an item.
class ClearItemGenerateEffect final : public BoardEffect {
public:
    ClearItemGenerateEffect(Node& node, PuzzleAudioController& audio) : BoardEffect(node), m_Audio(audio) {}

    /// Finishes when the piece is to change.
    Task<> Play(Vec2 position, Vec2 targetPosition, CancellationToken token);

private:
    PuzzleAudioController& m_Audio;
    Animator& m_Animator = Bind<Animator>();
    std::string m_Se = node().param<std::string>("se", "");
};

/// The layer in which those moves fly.
class ClearItemGenerateEffectView final : public Component {
public:
    struct Deps {
        PuzzleAudioController& audio;
    };
    /// Has the file of the move read and expanded ahead, on another thread.
    ClearItemGenerateEffectView(Node& node, Deps deps);

    Task<> Play(Vec2 position, Vec2 targetPosition, CancellationToken token);

private:
    Deps m_Deps;
};

} // namespace Orlep::Puzzle
