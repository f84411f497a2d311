#pragma once

#include "framework/Common/Corvane.h"

#include <string>

namespace Corvane {

inline constexpr int DefaultFadeMillisecond = 500;

/// The one way in which the game makes sound: one tune at a time, and any number of effects and voices.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    /// The tune last asked for in this scene; empty before the first.
    virtual const std::string& lastBgmName() const = 0;

    virtual Task<> Preload() = 0;
    virtual Task<> Preload(std::string audioName) = 0;
    virtual Task<> Load(std::string audioName) = 0;

    /// Fades the current tune out first, also when it is the same one.
    virtual Task<> PlayBGM(std::string audioName, int beforeBGMFadeOutMillisecond = DefaultFadeMillisecond) = 0;
    virtual Task<> StopBGM(int fadeOutMillisecond = DefaultFadeMillisecond) = 0;
    virtual Task<> CrossFadeBGM(std::string audioName, int fadeMillisecond = DefaultFadeMillisecond) = 0;
    /// Cuts all music and starts the last tune from its beginning; fails when no tune has been asked for yet.
    virtual Task<> ReplayBGM() = 0;

    /// An effect starts at once, so there is nothing to wait for. An unknown name is logged.
    virtual void PlaySE(std::string_view audioName, bool loop = false) = 0;
    /// Stops the oldest effect of that name.
    virtual void StopSE(std::string_view audioName) = 0;
    virtual void StopAllSE() = 0;
    virtual void StopAllSENoLoop() = 0;

    /// Yields the clip's length in seconds as soon as it has started.
    virtual Task<float> PlayVoice(std::string audioName) = 0;
    virtual void StopVoice(std::string_view audioName) = 0;
    virtual void StopAllVoice() = 0;
};

} // namespace Corvane
