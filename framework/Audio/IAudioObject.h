#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Audio/AudioEntity.h"
#include "framework/Common/Corvane.h"

namespace Corvane {

/// One sound, from its start to its end, when it destroys itself. Hold it by a Handle.
class IAudioObject {
public:
    virtual ~IAudioObject() = default;

    virtual const std::string& audioName() const = 0;
    virtual bool isLooping() const = 0;

    /// A fade that is cancelled destroys the object. One whose object is destroyed just finishes.
    virtual Task<> FadeIn(int millisecond, CancellationToken token) = 0;
    /// Destroys the object when it is silent.
    virtual Task<> FadeOut(int millisecond, CancellationToken token) = 0;
    virtual void Destroy() = 0;

    virtual std::shared_ptr<const bool> aliveFlag() const = 0;
};

using AudioHandle = Handle<IAudioObject>;

/// Starts effects and voices. The handle is empty at once if the channel is switched off.
class IAudioObjectFactory {
public:
    virtual ~IAudioObjectFactory() = default;
    virtual Task<AudioHandle> Create(AudioEntity audio, bool loop) = 0;
};

/// The same for music.
class IBGMObjectFactory {
public:
    virtual ~IBGMObjectFactory() = default;
    virtual Task<AudioHandle> Create(AudioEntity audio, bool loop) = 0;
};

} // namespace Corvane
