/*
 * Plays one piece of music at a time and leads from one to the next by a fade, a cross-fade or a
 * cut. `Play` fills one slot and `CrossFade` another, which `current` prefers. Making a tune and
 * fading it are both awaited, and other requests may come in between, so the slots are looked at
 * again after each wait.
 */
#include "framework/Audio/AudioBGM.h"

#include "engine/Core/Format.h"

namespace Corvane {
namespace {

void Cut(const AudioHandle& tune) {
    if (tune) tune->Destroy();
}

} // namespace

std::string AudioBGM::playingBGM() const {
    return current() ? current()->audioName() : std::string();
}

void AudioBGM::Reset() {
    // One tune may stand in two slots, as while it fades; its handles are empty once it is
    // destroyed, so the second `Cut` does nothing.
    for (const AudioHandle& tune : {m_Playing, m_Fading, m_CrossFadePlaying, m_CrossFadeOut}) Cut(tune);
}

void AudioBGM::ForceStop() {
    m_Fades.Restart();
    // Dropped before the tunes are destroyed, so that a fade still waiting finds nothing to start.
    m_NextSource.reset();
    Reset();
}

Task<> AudioBGM::Play(AudioEntity source, int beforeBGMFadeOutMillisecond) {
    // A fade already under way goes on, and only the queued tune is replaced: with A fading for B,
    // a call for C returns at once, and C follows A.
    if (!m_Fading) m_Fades.Restart();
    Cut(m_CrossFadePlaying);
    Cut(m_CrossFadeOut);
    if (!m_Playing) {
        m_NextSource.reset();
        return StartIn(&m_Playing, std::move(source));
    }
    m_NextSource = std::move(source);
    return m_Fading ? Task<>() : FadeOutThenStartNext(beforeBGMFadeOutMillisecond, m_Fades.token());
}

Task<> AudioBGM::FadeOut(int millisecond, CancellationToken token) {
    // Ends in silence, unless a `Play` during the fade queues a tune.
    m_NextSource.reset();
    return FadeOutThenStartNext(millisecond, std::move(token));
}

Task<> AudioBGM::FadeOutThenStartNext(int millisecond, CancellationToken token) {
    m_Fading = current();
    if (!m_Fading) co_return;
    co_await m_Fading->FadeOut(millisecond, token);
    if (m_NextSource && !current()) co_await StartIn(&m_Playing, *std::exchange(m_NextSource, std::nullopt));
}

Task<> AudioBGM::CrossFade(AudioEntity source, int crossFadeMilliSecond) {
    const CancellationToken token = m_Fades.Restart();
    m_NextSource.reset();
    // A tune that is fading out is lost already, and cannot simply play on.
    if (!m_CrossFadePlaying && m_Playing && m_Playing != m_Fading && m_Playing->audioName() == source.name) {
        m_Logger.Log(Format("CrossFade {0} は現在再生中の曲", source.name));
        m_CrossFadePlaying = std::exchange(m_Playing, nullptr);
        co_return;
    }

    // Comes before the slots are cleared, as the message names the tune still current.
    LogCrossFade(source.name);
    const AudioHandle leaving = m_CrossFadeOut = current();
    // Left in its slot, the old tune would be cut by `StartIn` as another request's;
    // `m_CrossFadeOut` still holds it for `Play` and `Reset` to cut.
    m_Playing = m_Fading = m_CrossFadePlaying = nullptr;
    // Begun before the new tune is waited for, so that nothing can leave the old one without an end.
    const Task<> fadeOut = leaving ? leaving->FadeOut(crossFadeMilliSecond, token) : Task<>();
    // Noted now, because `leaving` may empty during the wait. After silence the new tune starts
    // without a fade-in.
    const bool hadMusic = static_cast<bool>(leaving);
    co_await StartIn(&m_CrossFadePlaying, source);
    if (!hadMusic || !m_CrossFadePlaying) co_return;
    if (co_await WhenAll(fadeOut, m_CrossFadePlaying->FadeIn(crossFadeMilliSecond, token)).SuppressCancellation())
        m_Logger.Log(Format("{0} のクロスフェードがキャンセルされました ", source.name));
}

// The slot is written only once the tune is made. A current tune that is already fading is left to
// its fade.
Task<> AudioBGM::StartIn(AudioHandle* slot, AudioEntity source) {
    const AudioHandle tune = co_await m_Factory.Create(std::move(source), true);
    // Another request may have started a tune while this one was being made.
    if (current() != m_Fading) Cut(current());
    *slot = tune;
}

void AudioBGM::LogCrossFade(const std::string& nextName) const {
    if (m_CrossFadePlaying)
        m_Logger.Log(Format("CrossFade {0} から {1} へクロスフェード", playingBGM(), nextName));
    else if (m_Playing)
        m_Logger.Log(Format("CrossFade {0} をフェードイン {1} をフェードアウト", nextName, playingBGM()));
    else
        m_Logger.Log(Format("CrossFade {0} を直接再生 クロスフェードは行わない", nextName));
}

} // namespace Corvane
