/*
 * Ties one mixer source to a scene node: the node carries the sound's name and its lifetime, and
 * switching the node on or off drives the source.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Services/IMixer.h"
#include "framework/Audio/IAudioObject.h"

namespace Corvane {

/// A sound as a node under its channel's root. While that is switched off, music waits and effects are dropped.
class AudioObject final : public Component, public IAudioObject {
public:
    AudioObject(Node& node, IMixer& mixer, const AudioEntity& audio, bool loop);

    const std::string& audioName() const override { return node().name(); }
    // False once OnDestroy has released the source, even for a sound that looped.
    bool isLooping() const override { return m_Source && m_Source->loop(); }
    Task<> FadeIn(int millisecond, CancellationToken token) override;
    Task<> FadeOut(int millisecond, CancellationToken token) override;
    void Destroy() override { node().Destroy(); }
    std::shared_ptr<const bool> aliveFlag() const override { return Component::aliveFlag(); }

private:
    enum class Direction { In, Out };

    // Static and given a handle, because a running fade can outlast the object and must not rely
    // on its members without testing that handle.
    static Task<> Fade(Node& root, Handle<AudioObject> sound, Direction direction, int millisecond,
                       CancellationToken token);

    void OnEnable() override { m_Source->SetPaused(false); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override { m_Source.reset(); }

    std::unique_ptr<ISoundSource> m_Source;
};

} // namespace Corvane
