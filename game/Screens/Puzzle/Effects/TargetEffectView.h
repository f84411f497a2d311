#pragma once

#include "game/Data/PieceType.h"
#include "game/Screens/Puzzle/Effects/BoardEffect.h"

namespace Orlep::Puzzle {

class IPiece;

/// A collected piece on its way to the HUD: it lifts off, and then flies in an arc.
class TargetEffect final : public BoardEffect {
public:
    /// The landing's sound is decoded during the flight.
    TargetEffect(Node& node, PuzzleAudioController& audio);

    /// Finishes on arrival.
    Task<> Play(Vec2 position, Vec2 targetPosition);
    Task<> DestroyAsync() override;

private:
    Task<> LiftOff();

    PuzzleAudioController& m_Audio;
    Animator* m_Animator = node().Get<Animator>();
    std::string m_Se = node().param<std::string>("se", "");
    std::string m_LandingSe = node().param<std::string>("landingSe", "");
    float m_Duration = node().param("duration", 1.f);
    bool m_DestoryWaitParticles = node().param("waitParticles", true);
};

/// The layer in which collected pieces fly. A flight finishes on arrival, or at once for a piece that has none.
class TargetEffectView final : public Component {
public:
    struct Deps {
        PuzzleAudioController& audio;
    };
    /// Has the files of the flights read and expanded ahead, on another thread.
    TargetEffectView(Node& node, Deps deps);

    Task<> Play(const IPiece& piece, Vec2 position, Vec2 targetPosition);
    Task<> Play(PieceType pieceType, Vec2 position, Vec2 targetPosition);
    /// Whether anything is in the air, or still fading.
    bool CheckPlaying() const { return !node().children().empty(); }

private:
    Task<> Play(std::string_view layout, std::string_view sprite, Vec2 position, Vec2 targetPosition);

    Deps m_Deps;
};

} // namespace Orlep::Puzzle
