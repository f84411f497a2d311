/*
 * Flies a missile by velocity: the other methods set m_Velocity, and OnUpdate moves and turns the
 * picture by it once per update. PlayStart sends it up in a random direction while a tween slows
 * it down. MoveTarget then takes over the velocity, first turning towards the goal and then homing
 * in on it, and Hit replaces the body with the hit effect where the picture stands.
 */
#include "game/Screens/Puzzle/Effects/MissileFlyEffect.h"

#include "engine/Scene/Layouts.h"
#include "game/Data/EnumName.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

namespace {

constexpr float FullTurn = 360;
/// The picture is drawn pointing up.
constexpr float PictureHeading = 90;
constexpr float RestingSpeed = 0.01f;
constexpr float TurnBoost = 3;
constexpr float TurnedDistance = 0.01f;
constexpr float TurnedDegrees = 0.5f;
constexpr float AccelerationSeconds = 0.5f;
constexpr float ArrivedDistance = 0.001f;
constexpr Seconds HitDuration = 2s;

float HeadingOf(Vec2 vector) {
    return Degrees(std::atan2(vector.y, vector.x));
}

Vec2 Towards(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

std::string LayoutOf(PieceType missileType) {
    return "MissileFly" + NameOf(missileType);
}

} // namespace

MissileFlyEffect& MissileFlyEffect::Create(PieceType missileType, Node& parent, PuzzleAudioController& audio) {
    return parent.world().Instantiate(LayoutOf(missileType), parent).Add<MissileFlyEffect>(audio);
}

void MissileFlyEffect::Prepare(Engine::Layouts& layouts) {
    using enum PieceType;
    // The array owns the strings that the views below point into, so it has to live until Prepare
    // returns.
    const std::array files{LayoutOf(Missile), LayoutOf(Bomb), LayoutOf(RocketH), LayoutOf(RocketV)};
    const std::vector<std::string_view> names(files.begin(), files.end());
    layouts.Prepare(names);
}

MissileFlyEffect::MissileFlyEffect(Node& node, PuzzleAudioController& audio) : BoardEffect(node), m_Audio(audio) {}

void MissileFlyEffect::OnUpdate() {
    // A missile at rest keeps its last rotation. A zero velocity would give heading 0 and swing
    // the picture round to -90 degrees.
    if (m_Velocity.length() <= RestingSpeed) return;
    m_Image.SetWorldPosition(m_Image.worldPosition() + m_Velocity * loop().deltaTime());
    m_Image.SetRotation(HeadingOf(m_Velocity) - PictureHeading);
}

void MissileFlyEffect::PlayStart(Vec2 executePosition) {
    m_Image.SetWorldPosition(executePosition);
    PlayParticles();
    m_Animator.Play("MoveUp");
    MoveUp(world().random().Range(0.f, FullTurn));
}

void MissileFlyEffect::MoveUp(float angleDegrees) {
    const Vec2 direction = Towards(angleDegrees);
    // Set at once, so that the missile moves before the tween first reports. With the default
    // parameters it slows from 8 units a second to 0 in 1.5 seconds.
    m_Velocity = direction * m_AscendPower;
    m_Ascent = Tweens::Value(node(), m_AscendPower, 0, m_AscendDuration,
                             [this, direction](float speed) { m_Velocity = direction * speed; });
}

Task<> MissileFlyEffect::MoveTarget(FlightGoal target) {
    // The ascent tween writes m_Velocity as well, and left running it would overwrite the
    // steering.
    m_Ascent.Kill();
    const CancellationToken token = m_Motion.Restart();
    m_Animator.SetBool("foundTarget", true);
    co_await TurnAsync(target, token);
    co_await MoveTargetInline(target, token);
    m_Reticle.SetActive(false);
}

Task<> MissileFlyEffect::TurnAsync(FlightGoal target, CancellationToken token) {
    // With the defaults a missile still climbing at 8 would be boosted to 24, and is held to the
    // rush speed of 12. One that has come to rest has no heading to turn from, so the loop is
    // skipped.
    const float boosted = std::min(m_Velocity.length() * TurnBoost, m_RushSpeed);
    for (float elapsed = 0; boosted > 0 && elapsed < m_TurnDuration && !target.erased();) {
        ShowAim(target);
        const Vec2 way = target.position() - m_Image.worldPosition();
        const float heading = HeadingOf(m_Velocity);
        // The remainder picks the shorter way round: from heading 170 to -170 the difference is
        // -340, which becomes a turn of 20 degrees.
        const float angle = std::remainder(HeadingOf(way) - heading, FullTurn);
        if (way.length() < TurnedDistance || std::abs(angle) <= TurnedDegrees) break;

        // What is left of the angle is spread over what is left of the time.
        const float share = Clamp01(loop().deltaTime() / (m_TurnDuration - elapsed));
        m_Velocity = Towards(heading + angle * share) * boosted;
        elapsed += loop().deltaTime();
        co_await NextFrame(token);
    }
}

Task<> MissileFlyEffect::MoveTargetInline(FlightGoal target, CancellationToken token) {
    const float startSpeed = std::min(m_Velocity.length(), m_RushSpeed);
    for (float elapsed = 0; !target.erased(); elapsed += loop().deltaTime()) {
        ShowAim(target);
        const Vec2 way = target.position() - m_Image.worldPosition();
        const float ramp = Clamp01(elapsed / AccelerationSeconds);
        // The speed rises with the square of the ramp, up to the cap. From rest with the defaults,
        // a quarter of a second gives a ramp of 0.5 and a speed of 12 * 0.25 = 3; the cap is 12 /
        // 3 = 4.
        const float speed = std::min(Lerp(startSpeed, m_RushSpeed, ramp * ramp), m_RushSpeed / m_SpeedSave);
        // When this frame's step would reach the goal, the missile is put exactly on it instead of
        // overshooting. At speed 4 and a frame of 0.05 seconds, that happens within 0.2 units.
        if (way.length() <= std::max(speed * loop().deltaTime(), ArrivedDistance)) {
            m_Image.SetWorldPosition(target.position());
            m_Velocity = {};
            co_return;
        }
        m_Velocity = way.normalized() * speed;
        co_await NextFrame(token);
    }
    // Reached only when the target is erased. The velocity is kept, so that OnUpdate lets the
    // missile coast on.
    m_Velocity = m_Velocity.normalized() * startSpeed;
}

void MissileFlyEffect::ShowAim(const FlightGoal& target) {
    m_Reticle.SetWorldPosition(target.position());
    m_Reticle.SetActive(true);
}

Task<> MissileFlyEffect::Hit() {
    m_Audio.PlaySE(m_HitSe);
    StopParticles();
    m_Body.SetActive(false);
    m_HitEffect.SetWorldPosition(m_Image.worldPosition());
    m_HitEffect.SetActive(true);
    return Delay(HitDuration);
}

} // namespace Orlep::Puzzle
