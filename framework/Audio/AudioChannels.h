/*
 * Gives effects and voices a SoundList apiece, so that stopping or counting in one channel does
 * not touch the other. The two wrappers hold nothing but their list and forward each call to it.
 * The list reaches a sound only through its handle and learns that one has ended when it next
 * tests that handle.
 */
#pragma once

#include "framework/Audio/IAudioChannels.h"
#include "framework/Audio/IAudioObject.h"

namespace Corvane {

/// The live sounds of a channel, oldest first. They may outlive the list, which holds only handles.
class SoundList final : public Owner {
public:
    SoundList(FrameLoop& loop, IAudioObjectFactory& factory) : Owner(loop), m_Factory(factory) {}

    Task<> Play(AudioEntity source, bool looping);
    void StopFirst(std::string_view audioName);
    void StopAll(bool loopsToo);
    int Count(std::string_view audioName) const;
    int Count() const;

private:
    IAudioObjectFactory& m_Factory;
    // May contain empty handles between two calls to Play, so its size is not the number of live
    // sounds.
    std::vector<AudioHandle> m_Sounds;
};

class AudioSE final : public IAudioSE {
public:
    AudioSE(FrameLoop& loop, IAudioObjectFactory& factory) : m_PlaySEList(loop, factory) {}

    Task<> Play(AudioEntity source, bool loop) override { return m_PlaySEList.Play(std::move(source), loop); }
    void Stop(std::string_view audioName) override { m_PlaySEList.StopFirst(audioName); }
    void StopAll() override { m_PlaySEList.StopAll(true); }
    // Looping effects keep running; they are stopped by name or through StopAll.
    void StopAllNoLoop() override { m_PlaySEList.StopAll(false); }

    int GetSECount(std::string_view seName) const { return m_PlaySEList.Count(seName); }
    int GetTotalSECount() const { return m_PlaySEList.Count(); }

private:
    SoundList m_PlaySEList;
};

class AudioVoice final : public IAudioVoice {
public:
    AudioVoice(FrameLoop& loop, IAudioObjectFactory& factory) : m_PlayVoiceList(loop, factory) {}

    // Voices are started without looping, so this channel needs no counterpart to StopAllNoLoop.
    Task<> Play(AudioEntity source) override { return m_PlayVoiceList.Play(std::move(source), false); }
    void Stop(std::string_view audioName) override { m_PlayVoiceList.StopFirst(audioName); }
    void StopAll() override { m_PlayVoiceList.StopAll(true); }

    int GetVoiceCount(std::string_view name) const { return m_PlayVoiceList.Count(name); }
    int GetTotalVoiceCount() const { return m_PlayVoiceList.Count(); }

private:
    SoundList m_PlayVoiceList;
};

} // namespace Corvane
