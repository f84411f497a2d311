/*
 * Supplies the curved path for flights and the slow end of an effect, whose node goes only after
 * its particles have died.
 */
#include "game/Screens/Puzzle/Effects/BoardEffect.h"

namespace Orlep::Puzzle {

Vec2 ArcPosition(Vec2 start, Vec2 end, float height, float t) {
    const Vec2 direction = (end - start).normalized();
    const Vec2 normal{-direction.y, direction.x};
    // The bulge is zero at both ends and full in the middle: with height 2 it is 1.5 at t = 0.25
    // and 2 at t = 0.5.
    return Lerp(start, end, Clamp01(t)) + normal * (4 * height * t * (1 - t));
}

BoardEffect::BoardEffect(Node& node) : Component(node), m_ParticleList(node.GetAll<Emitter>()) {}

Task<> BoardEffect::DestroyAsync() {
    StopParticles();
    co_await WaitUntil([this] { return CheckStopParticle(); });
    node().Destroy();
}

void BoardEffect::PlayParticles() {
    if (auto* particles = BindOptional<Emitter>("Particles")) particles->Play();
}

void BoardEffect::StopParticles() {
    for (Emitter* emitter : m_ParticleList) emitter->Stop();
}

bool BoardEffect::CheckStopParticle() const {
    return std::ranges::none_of(m_ParticleList, &Emitter::isAlive);
}

} // namespace Orlep::Puzzle
