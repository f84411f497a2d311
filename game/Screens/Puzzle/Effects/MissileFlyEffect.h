#pragma once

#include "engine/Scene/Tween.h"
#include "game/Data/PieceType.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/Effects/BoardEffect.h"
#include "game/Screens/Puzzle/Pieces/PieceViewRef.h"

namespace Orlep::Puzzle {

/// A missile in the air. It climbs in a random direction until it is given a target, turns to it and homes in.
/// Whoever creates it destroys it.
class MissileFlyEffect final : public BoardEffect {
public:
    /// `missileType` is Missile, or the item that it carries. Any other is an error.
    static MissileFlyEffect& Create(PieceType missileType, Node& parent, PuzzleAudioController& audio);
    /// Has the files of every kind read and expanded ahead, on another thread.
    static void Prepare(Engine::Layouts& layouts);
    MissileFlyEffect(Node& node, PuzzleAudioController& audio);

    void PlayStart(Vec2 executePosition);
    /// Finishes on arrival, or when the target turns out to be gone; the missile then coasts until the next call.
    Task<> MoveTarget(FlightGoal target);
    /// Finishes when nothing is left to see.
    Task<> Hit();

private:
    void OnUpdate() override;

    void MoveUp(float angleDegrees);
    Task<> TurnAsync(FlightGoal target, CancellationToken token);
    Task<> MoveTargetInline(FlightGoal target, CancellationToken token);
    void ShowAim(const FlightGoal& target);

    PuzzleAudioController& m_Audio;
    Node& m_Image = BindNode("Missile");
    Node& m_Body = BindNode("Body");
    Node& m_Reticle = BindNode("Reticle");
    Node& m_HitEffect = BindNode("Hit");
    Animator& m_Animator = Bind<Animator>();

    std::string m_HitSe = node().param<std::string>("hitSe", SoundNameKeys::seMissileLands);
    /// Speeds are units a second, and durations seconds.
    float m_AscendPower = node().param("ascendPower", 8.f);
    float m_AscendDuration = node().param("ascendDuration", 1.5f);
    float m_TurnDuration = node().param("turnDuration", 1.f);
    float m_RushSpeed = node().param("rushSpeed", 12.f);
    /// Homing is no faster than the rush speed divided by this.
    float m_SpeedSave = node().param("speedSave", 3.f);

    Vec2 m_Velocity;
    Tween m_Ascent;
    CancellationSource m_Motion;
};

} // namespace Orlep::Puzzle
