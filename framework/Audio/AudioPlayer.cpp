/*
 * Resolves each name through the repository and hands the resulting entity to the channel that
 * plays it, noting the names of tunes on the way so that ReplayBGM can ask for the last one again.
 */
#include "framework/Audio/AudioPlayer.h"

#include <stdexcept>

namespace Corvane {

Task<> AudioPlayer::PlayBGM(std::string audioName, int beforeBGMFadeOutMillisecond) {
    co_await m_Deps.bgm.Play(co_await RequestTune(audioName), beforeBGMFadeOutMillisecond);
}

Task<> AudioPlayer::CrossFadeBGM(std::string audioName, int fadeMillisecond) {
    co_await m_Deps.bgm.CrossFade(co_await RequestTune(audioName), fadeMillisecond);
}

Task<> AudioPlayer::ReplayBGM() {
    m_Deps.bgm.ForceStop();
    if (m_BeforeBgmName.empty()) throw std::runtime_error("No tune has been played, so none can be played again");
    // PlayBGM takes its name by value, so RequestTune can assign m_BeforeBgmName without
    // disturbing the name in use. ForceStop has already cut the music, which leaves the 1 ms fade
    // next to nothing to do.
    co_await PlayBGM(m_BeforeBgmName, 1);
}

Task<AudioEntity> AudioPlayer::RequestTune(std::string audioName) {
    // Noted before the lookup, so a name that the repository rejects still becomes the last tune.
    m_BeforeBgmName = audioName;
    return m_Deps.repository.Get(std::move(audioName), AudioType::BGM);
}

Task<> AudioPlayer::StartSE(std::string audioName, bool looping) {
    co_await m_Deps.se.Play(co_await m_Deps.repository.Get(audioName, AudioType::SE), looping);
}

Task<float> AudioPlayer::PlayVoice(std::string audioName) {
    const AudioEntity voice = co_await m_Deps.repository.Get(audioName, AudioType::Voice);
    co_await m_Deps.voice.Play(voice);
    co_return voice.length();
}

} // namespace Corvane
