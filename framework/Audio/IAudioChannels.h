#pragma once

#include "framework/Audio/AudioEntity.h"
#include "framework/Audio/IAudioPlayer.h"

namespace Corvane {

/// The music. Whatever is asked of it, at most one tune sounds once the fades have ended.
class IAudioBGM {
public:
    virtual ~IAudioBGM() = default;

    virtual void Reset() = 0;
    /// Of several requests during one fade-out only the last plays.
    virtual Task<> Play(AudioEntity source, int beforeBGMFadeOutMillisecond = DefaultFadeMillisecond) = 0;
    virtual Task<> FadeOut(int millisecond, CancellationToken token) = 0;
    virtual Task<> CrossFade(AudioEntity source, int crossFadeMilliSecond = DefaultFadeMillisecond) = 0;
    virtual void ForceStop() = 0;
};

class IAudioSE {
public:
    virtual ~IAudioSE() = default;

    virtual Task<> Play(AudioEntity source, bool loop = false) = 0;
    virtual void Stop(std::string_view audioName) = 0;
    virtual void StopAll() = 0;
    virtual void StopAllNoLoop() = 0;
};

class IAudioVoice {
public:
    virtual ~IAudioVoice() = default;

    virtual Task<> Play(AudioEntity source) = 0;
    virtual void Stop(std::string_view audioName) = 0;
    virtual void StopAll() = 0;
};

} // namespace Corvane
