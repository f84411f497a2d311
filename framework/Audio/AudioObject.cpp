/*
 * Starts a mixer source for one sound, fades its volume, and destroys the node once the source no
 * longer plays. The constructor starts playback, OnUpdate watches for the end, and a fade runs as
 * a coroutine beside them. The sound may be destroyed while a fade waits, so the loop tests its
 * handle again after each frame.
 */
#include "framework/Audio/AudioObject.h"

#include "engine/Core/Format.h"
#include "engine/Scene/World.h"

namespace Corvane {

AudioObject::AudioObject(Node& node, IMixer& mixer, const AudioEntity& audio, bool loop) : Component(node) {
    const std::string_view group = NameOf(audio.audioType);
    // A throw here comes before the source exists, and the factory's guard then destroys the node.
    if (!mixer.HasGroup(group))
        throw std::invalid_argument(Format("サウンド再生失敗 : {0}は有効なミキサーグループではありません", group));
    node.SetName(audio.name);
    m_Source = mixer.CreateSource(*audio.clip, group, loop);
    m_Source->Play();
}

Task<> AudioObject::FadeIn(int millisecond, CancellationToken token) {
    return Fade(world().root(), *this, Direction::In, millisecond, std::move(token));
}

Task<> AudioObject::FadeOut(int millisecond, CancellationToken token) {
    return Fade(world().root(), *this, Direction::Out, millisecond, std::move(token));
}

// The world's root owns a fade, so that it finishes for its caller when the sound has gone.
Task<> AudioObject::Fade(Node& root, Handle<AudioObject> sound, Direction direction, int millisecond,
                         CancellationToken token) {
    token.ThrowIfCancelled();
    if (!sound) co_return;
    // Once set, this runs on every way out, also when a cancelled wait throws. A finished fade-out
    // therefore destroys the sound too, and only a fade-in that reaches the end dismisses the
    // guard.
    ScopeGuard silence([&sound] {
        if (sound) sound->Destroy();
    });
    const float duration = static_cast<float>(millisecond) / 1000;
    const float from = direction == Direction::In ? 0 : sound->m_Source->volume();
    const float to = direction == Direction::In ? 1 : 0;
    for (float elapsed = 0; sound && elapsed < duration; elapsed += root.loop().deltaTime()) {
        // The cosine eases both ends of the fade. Fading out from 0.8 over 500 ms, an elapsed time
        // of 0.25 s gives a weight of 0.5 and so a volume of 0.4.
        sound->m_Source->SetVolume(Lerp(from, to, (1 - std::cos(std::numbers::pi_v<float> * elapsed / duration)) / 2));
        co_await root.NextFrame(token);
    }
    if (direction == Direction::In) silence.Dismiss();
}

void AudioObject::OnDisable() {
    if (!m_Source) return;
    // A loop is only paused, so OnEnable can let it go on; a sound that plays once is given up.
    if (isLooping())
        m_Source->SetPaused(true);
    else
        m_Source->Stop();
}

void AudioObject::OnUpdate() {
    if (!m_Source->isPlaying()) Destroy();
}

} // namespace Corvane
