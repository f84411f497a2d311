#pragma once

#include <memory>

namespace Engine {

struct SoundClip;

/// A clip that is being heard, until it ends or the object is dropped.
class IVoice {
public:
    virtual ~IVoice() = default;

    virtual void SetGain(float gain) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool hasEnded() const = 0;
};

/// The loudspeaker behind the mixer.
class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;

    /// The voice starts paused, so that its gain can be set before anything is heard. Null when it cannot be heard.
    virtual std::unique_ptr<IVoice> Open(const SoundClip& clip, bool loop) = 0;
    /// Readies the clip on another thread, so that a later Open of it takes no time to decode it, or to read a tune's
    /// file: a long effect takes several milliseconds, a frame's worth. Opening it meanwhile waits for it. Nothing is
    /// heard.
    virtual void Prepare(const SoundClip& /*clip*/) {}
};

} // namespace Engine
