/*
 * Runs particles through their lives, from emission to drawing. Playing resets the clock and
 * raises the flags; each animation step then moves the live particles, emits new ones and drops
 * the expired, in that order. Emitting and playing are separate states: after emission ends, an
 * emitter goes on playing until the last particle is gone, and only then announces that it
 * stopped. Positions are kept in the node's space, or in world pixels with trails, and spawning
 * and drawing must agree on which.
 */
#include "engine/Scene/Emitter.h"

#include "engine/Scene/Painter.h"
#include "engine/Scene/World.h"
#include "engine/Services/SpriteCatalog.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float SwaysPerSecond = 0.4f;
constexpr float PrewarmStep = 0.1f;
constexpr std::size_t MaxParticles = 1000;

} // namespace

Emitter::Emitter(Node& node, EmitterSettings settings) : Graphic(node), m_Settings(std::move(settings)) {
    node.UsePixels();
}

void Emitter::Play() {
    for (Emitter* emitter : node().GetAll<Emitter>()) emitter->Begin();
}

void Emitter::Stop() {
    // The playing flag stays up, so the remaining particles keep moving and the stop is still
    // announced.
    for (Emitter* emitter : node().GetAll<Emitter>()) emitter->m_Emitting = false;
}

void Emitter::Clear() {
    Stop();
    for (Emitter* emitter : node().GetAll<Emitter>()) emitter->m_Particles.clear();
    node().MarkChanged();
}

bool Emitter::isAlive() const {
    const auto isBusy = [](const Emitter* emitter) { return emitter->m_Emitting || !emitter->m_Particles.empty(); };
    return isBusy(this) || std::ranges::any_of(node().GetAll<Emitter>(), isBusy);
}

int Emitter::particleCount() const {
    std::size_t count = 0;
    for (const Emitter* emitter : node().GetAll<Emitter>()) count += emitter->m_Particles.size();
    return static_cast<int>(count);
}

void Emitter::SetSprite(std::string_view name) {
    SetSprite(world().sprites().Get(name));
}

void Emitter::SetSprite(const SpriteInfo& sprite) {
    // The list holds pointers, so the sprite must outlive its use here. An empty list first gets a
    // slot to overwrite.
    if (m_Settings.sprites.empty()) m_Settings.sprites.emplace_back();
    m_Settings.sprites.front() = &sprite;
    node().MarkChanged();
}

void Emitter::OnEnable() {
    if (m_Settings.autoplay) Play();
}

void Emitter::OnDisable() {
    if (!m_Particles.empty()) node().MarkChanged();
    m_Particles.clear();
    // With the playing flag down, no later step announces a stop.
    m_Emitting = m_Playing = false;
}

void Emitter::Begin() {
    if (!activeAndEnabled()) return;
    // The clock starts below zero and emission waits until it reaches zero, which is how the delay
    // works.
    m_Time = -m_Settings.delay;
    m_Owed = 0;
    m_BurstDue = m_Emitting = m_Playing = true;
    if (!m_Settings.prewarm || !m_Particles.empty()) return;
    // Runs through the delay and one longest life in advance: a delay of 0.5 and a life of 2 make
    // 25 steps. Particles that are still alive rule this out, since they would be aged too.
    const auto steps = static_cast<int>((m_Settings.delay + m_Settings.life.max) / PrewarmStep);
    for (int step = 0; step < steps; ++step) Simulate(PrewarmStep);
}

void Emitter::OnAnimate() {
    if (!m_Playing) return;
    Simulate(loop().deltaTime());
    if (isAlive()) return;
    // Lowered before publishing, so that a listener may call `Play` again without its restart
    // being undone.
    m_Playing = false;
    m_OnStopped.Publish();
}

void Emitter::Simulate(float seconds) {
    // Marked before the step as well as after it, because the last particles may die in between
    // and must still vanish from the picture.
    if (!m_Particles.empty()) node().MarkChanged();
    // Exponential decay makes the drag independent of the frame rate: two half steps slow by the
    // same factor as one whole step.
    const float slowing = std::exp(-m_Settings.drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + m_Settings.gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    if (m_Emitting) Emit(seconds);
    // Comes after emission, so a particle whose life is not above 0 goes before it can be drawn.
    // `DrawParticle` relies on this when it divides by the life.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_Particles.empty()) node().MarkChanged();
}

void Emitter::Emit(float seconds) {
    // The part of a step that falls within the delay earns no particles.
    const float from = std::max(m_Time, 0.f);
    m_Time += seconds;
    if (m_Time < 0) return;
    if (std::exchange(m_BurstDue, false)) Spawn(m_Settings.burst);

    // Fractions are carried over: a rate of 30 at 60 frames a second owes 0.5 a frame, which makes
    // one particle every second frame. Without looping, time past the duration does not count.
    m_Owed += m_Settings.rate * ((m_Settings.loop ? m_Time : std::min(m_Time, m_Settings.duration)) - from);
    const float whole = std::floor(m_Owed);
    m_Owed -= whole;
    Spawn(static_cast<int>(whole));

    if (m_Time < m_Settings.duration) return;
    // Keeps the time beyond the end, so that loops do not drift. A looping emitter has its next
    // burst in the following step.
    m_Time -= m_Settings.duration;
    m_Emitting = m_BurstDue = m_Settings.loop;
}

void Emitter::Spawn(int count) {
    if (count <= 0 || m_Settings.sprites.empty()) return;
    const Rect area = node().rect();
    // Trails are kept in the pixels of the world, where the emitter's later moves do not reach them.
    const Affine toStore =
        m_Settings.trails ? Affine::From({}, 0, {PixelsPerUnit, PixelsPerUnit}) * node().localToWorld() : Affine{};
    // Particles beyond the limit are lost rather than postponed, as the caller has already taken
    // them off what is owed.
    for (int made = 0; made < count && m_Particles.size() < MaxParticles; ++made) {
        const float direction = Radians(Pick(m_Settings.direction));
        const Vec2 heading{std::cos(direction), std::sin(direction)};
        const Vec2 origin{Pick({area.x, area.max().x}), Pick({area.y, area.max().y})};
        // The same heading serves offset and velocity, so with positive values particles fly
        // outward from their starting point.
        m_Particles.push_back({.position = toStore.Apply(origin + heading * Pick(m_Settings.radius)),
                               .velocity = toStore.ApplyToVector(heading * Pick(m_Settings.speed)),
                               .color = PickColor(),
                               .age = 0,
                               .life = Pick(m_Settings.life),
                               .size = Pick(m_Settings.startSize),
                               .rotation = Pick(m_Settings.startRotation),
                               .spin = Pick(m_Settings.spin),
                               .phase = Pick({0, FullTurn}),
                               .sprite = world().random().Range(0, static_cast<int>(m_Settings.sprites.size()))});
    }
}

float Emitter::Pick(Spread spread) {
    // Equal limits use up no random number.
    if (spread.min == spread.max) return spread.min;
    return Lerp(spread.min, spread.max, static_cast<float>(world().random().Fraction()));
}

Color Emitter::PickColor() {
    const std::vector<Color>& colors = m_Settings.colors;
    if (colors.empty()) return Color::White();
    // Two colours are the ends of a blend; any other number is a list to choose from.
    return colors.size() == 2 ? Lerp(colors[0], colors[1], Pick({0, 1})) : world().random().Pick(colors);
}

void Emitter::Draw(const Painter& painter) {
    if (m_Particles.empty() || m_Settings.sprites.empty()) return;
    // Undoes the scaling from `Spawn`: a particle stored at 200 pixels stands at 2 world units,
    // which the camera then maps to the screen.
    const Affine worldPixels = world().camera().worldToScreen() * Affine::From({}, 0, Vec2{1, 1} / PixelsPerUnit);
    const Painter placed = m_Settings.trails ? painter.OnScreen().Transformed(worldPixels) : painter;
    for (const Particle& particle : m_Particles) DrawParticle(placed, particle);
}

void Emitter::DrawParticle(const Painter& painter, const Particle& particle) const {
    const float progress = particle.age / particle.life;
    const std::size_t count = m_Settings.sprites.size();
    const auto index = m_Settings.flipbook ? static_cast<std::size_t>(progress * count) : particle.sprite;
    // The limit matters when the sprite list has become shorter since the particle was made. The
    // list must not be empty here, which `Draw` checks.
    const SpriteInfo& sprite = *m_Settings.sprites[std::min(index, count - 1)];

    // The size is a width, and the height follows: 32 for a sprite 64 wide scales both by 0.5. A
    // size of 0 keeps the sprite's own.
    float scale = particle.size > 0 ? particle.size / sprite.size.x : 1;
    if (!m_Settings.grow.empty()) scale *= m_Settings.grow.At(progress);
    // Flutter counts turns per second. The cosine squeezes the height through 0 to -1 and back, so
    // the picture seems to tumble.
    const float turnedOver =
        m_Settings.flutter == 0 ? 1 : std::cos(particle.phase + particle.age * m_Settings.flutter * FullTurn);
    // Sway shifts only the drawn place, never the stored position. The random phase keeps
    // particles out of step.
    const float swing = m_Settings.sway * std::sin(particle.phase + particle.age * SwaysPerSecond * FullTurn);
    const float heading = m_Settings.aligned ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    Color tint = particle.color * color();
    if (!m_Settings.fade.empty()) tint.a *= Clamp01(m_Settings.fade.At(progress));

    const Affine place =
        Affine::From(particle.position + Vec2{swing, 0}, particle.rotation + heading, {scale, scale * turnedOver});
    painter.Transformed(place).DrawSprite(sprite, Rect::FromCorners(-sprite.size / 2, sprite.size / 2), tint);
}

} // namespace Engine
