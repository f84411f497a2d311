#pragma once

#include "engine/Core/ScopeGuard.h"
#include "engine/Scene/Node.h"
#include "framework/Audio/AudioObject.h"
#include "framework/Audio/AudioRootObject.h"

namespace Corvane {

template <class Interface>
class BasicAudioObjectFactory final : public Interface {
public:
    BasicAudioObjectFactory(AudioRootObject& roots, IMixer& mixer) : m_Roots(roots), m_Mixer(mixer) {}

    Task<AudioHandle> Create(AudioEntity audio, bool loop) override {
        Node& channel = m_Roots.GetSoundRoot(audio.audioType);
        if (!channel.activeSelf()) return FromResult(AudioHandle());

        // A plain node, rather than one built from a layout: a cascade starts dozens of sounds within a few frames.
        Node& node = channel.AddChild(audio.name);
        ScopeGuard discard([&node] { node.Destroy(); });
        IAudioObject& sound = node.Add<AudioObject>(m_Mixer, audio, loop);
        discard.Dismiss();
        return FromResult(AudioHandle(sound));
    }

private:
    AudioRootObject& m_Roots;
    IMixer& m_Mixer;
};

using AudioObjectFactory = BasicAudioObjectFactory<IAudioObjectFactory>;
using BGMObjectFactory = BasicAudioObjectFactory<IBGMObjectFactory>;

} // namespace Corvane
