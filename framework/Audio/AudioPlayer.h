/*
 * Puts one front before the repository and the three channels, and keeps only the name of the last
 * tune as state of its own. Requests that need no lookup are forwarded in place, while those that
 * must first turn a name into a sound run as coroutines. Tunes and voices return a task to wait
 * on; effects do not.
 */
#pragma once

#include "framework/Audio/IAudioChannels.h"
#include "framework/Audio/IAudioRepository.h"

namespace Corvane {

class AudioPlayer final : public Owner, public IAudioPlayer {
public:
    // These are references, so each service must outlive the player and the tasks it has started.
    struct Deps {
        FrameLoop& loop;
        IAudioRepository& repository;
        IAudioBGM& bgm;
        IAudioSE& se;
        IAudioVoice& voice;
    };
    explicit AudioPlayer(Deps deps) : Owner(deps.loop), m_Deps(deps) {}

    const std::string& lastBgmName() const override { return m_BeforeBgmName; }

    Task<> Preload() override { return m_Deps.repository.Preload(); }
    Task<> Preload(std::string audioName) override { return m_Deps.repository.Preload(std::move(audioName)); }
    Task<> Load(std::string audioName) override { return m_Deps.repository.Load(std::move(audioName)).WithoutValue(); }

    Task<> PlayBGM(std::string audioName, int beforeBGMFadeOutMillisecond) override;
    // No token is taken from the caller, so the fade cannot be cancelled through the player.
    Task<> StopBGM(int fadeOutMillisecond) override { return m_Deps.bgm.FadeOut(fadeOutMillisecond, {}); }
    Task<> CrossFadeBGM(std::string audioName, int fadeMillisecond) override;
    Task<> ReplayBGM() override;

    // The name is copied into a string because the caller's view may have expired when the task
    // resumes.
    void PlaySE(std::string_view audioName, bool loop) override { StartSE(std::string(audioName), loop).Forget(); }
    void StopSE(std::string_view audioName) override { m_Deps.se.Stop(audioName); }
    void StopAllSE() override { m_Deps.se.StopAll(); }
    void StopAllSENoLoop() override { m_Deps.se.StopAllNoLoop(); }

    Task<float> PlayVoice(std::string audioName) override;
    void StopVoice(std::string_view audioName) override { m_Deps.voice.Stop(audioName); }
    void StopAllVoice() override { m_Deps.voice.StopAll(); }

private:
    Task<AudioEntity> RequestTune(std::string audioName);
    Task<> StartSE(std::string audioName, bool looping);

    Deps m_Deps;
    // Set when a tune is requested, not when it sounds. StopBGM leaves it alone, so ReplayBGM also
    // works after a stop.
    std::string m_BeforeBgmName;
};

} // namespace Corvane
