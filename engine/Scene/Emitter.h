#pragma once

#include "engine/Core/Stream.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/Keyframes.h"

namespace Engine {

/// A number that is drawn anew, between two limits, for each particle.
struct Spread {
    float min = 0;
    float max = 0;
};

/// How an emitter behaves; docs/layouts.md explains each field. Lengths are pixels, wherever the emitter stands.
struct EmitterSettings {
    std::vector<const SpriteInfo*> sprites;
    bool flipbook = false;
    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 0;
    bool loop = false;
    bool autoplay = false;
    bool prewarm = false;
    bool trails = false;
    bool aligned = false;
    Spread life{1, 1};
    Spread radius;
    Spread direction{0, 360};
    Spread speed;
    Spread startSize;
    Spread startRotation;
    Spread spin;
    Vec2 gravity{0, 0};
    float drag = 0;
    float sway = 0;
    float flutter = 0;
    Keyframes<float> grow;
    Keyframes<float> fade;
    std::vector<Color> colors;
};

/// Sends out particles. Playing, stopping and asking take in the emitters below its node as well.
/// Deactivating the node removes the particles without a word.
class Emitter : public Graphic {
public:
    Emitter(Node& node, EmitterSettings settings);

    /// Starts emitting from the beginning; live particles stay. On an inactive node it does nothing.
    void Play();
    /// Stops emitting, and lets the live particles finish.
    void Stop();
    /// Stops and removes the particles at once.
    void Clear();

    /// Whether there are particles, or more are to come.
    bool isAlive() const;
    int particleCount() const;
    /// After a `Play`, when the last particle has died.
    Stream<> onStopped() { return m_OnStopped; }

    /// Gives each new particle of this emitter alone a colour somewhere between the two.
    void SetStartColors(Color first, Color second) { m_Settings.colors = {first, second}; }
    /// Replaces this emitter's first sprite.
    void SetSprite(std::string_view name);
    void SetSprite(const SpriteInfo& sprite);
    EmitterSettings& settings() {
        node().MarkChanged();
        return m_Settings;
    }

    void Draw(const Painter& painter) override;
    void ListSprites(std::vector<const SpriteInfo*>& sprites) const override {
        sprites.insert(sprites.end(), m_Settings.sprites.begin(), m_Settings.sprites.end());
    }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age, life, size, rotation, spin, phase;
        int sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    void Begin();
    void Simulate(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    Color PickColor();
    float Pick(Spread spread);
    void DrawParticle(const Painter& painter, const Particle& particle) const;

    EmitterSettings m_Settings;
    std::vector<Particle> m_Particles;
    float m_Time = 0;
    float m_Owed = 0;
    bool m_BurstDue = false;
    bool m_Emitting = false;
    bool m_Playing = false;
    Subject<> m_OnStopped;
};

} // namespace Engine
