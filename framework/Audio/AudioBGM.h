#pragma once

#include "framework/Audio/IAudioChannels.h"
#include "framework/Audio/IAudioObject.h"
#include "framework/Common/ILogger.h"

namespace Corvane {

/// One serves the whole run, so the music and its fades go on across scenes.
/// A slot empties by itself when its tune is destroyed, so a fade that ends late cannot empty a newer tune's.
class AudioBGM final : public Owner, public IAudioBGM {
public:
    AudioBGM(FrameLoop& loop, ILogger& logger, IBGMObjectFactory& factory)
        : Owner(loop), m_Logger(logger), m_Factory(factory) {}

    /// Empty in silence.
    std::string playingBGM() const;

    void Reset() override;
    Task<> Play(AudioEntity source, int beforeBGMFadeOutMillisecond) override;
    Task<> FadeOut(int millisecond, CancellationToken token) override;
    Task<> CrossFade(AudioEntity source, int crossFadeMilliSecond) override;
    void ForceStop() override;

private:
    AudioHandle current() const { return m_CrossFadePlaying ? m_CrossFadePlaying : m_Playing; }
    Task<> StartIn(AudioHandle* slot, AudioEntity source);
    Task<> FadeOutThenStartNext(int millisecond, CancellationToken token);
    void LogCrossFade(const std::string& nextName) const;

    ILogger& m_Logger;
    IBGMObjectFactory& m_Factory;
    AudioHandle m_Playing;
    AudioHandle m_Fading;
    AudioHandle m_CrossFadePlaying;
    AudioHandle m_CrossFadeOut;
    std::optional<AudioEntity> m_NextSource;
    CancellationSource m_Fades;
};

} // namespace Corvane
