/*
 * Replaces audio playback with objects that hold a name and an alive flag and write to the log
 * when they end. The factory makes them one frame after a request and keeps them, and sounding()
 * lists those still alive. A sound ends in Destroy, reached from its own timer, from a fade or
 * from a caller. The repository and the player merely wait briefly and return fixed answers, so
 * their callers are still suspended as they would be by real loading.
 */
#pragma once

#include "framework/Audio/IAudioObject.h"
#include "framework/Audio/IAudioPlayer.h"
#include "framework/Audio/IAudioRepository.h"

#include <deque>

namespace Corvane::Mock {

/// A sound without a node or a clip. Unless it loops, it lasts half a second.
class MockAudioObject : public IAudioObject {
public:
    MockAudioObject(Owner& owner, AudioEntity audio, bool loop) : m_Owner(owner), m_Name(std::move(audio.name)) {
        // A looping sound gets no timer, so it lives until a fade-out, a cancelled fade or a
        // direct Destroy ends it.
        if (!loop) Play(owner).Forget();
    }

    const std::string& audioName() const override { return m_Name; }
    bool isLooping() const override { return false; }
    Task<> FadeIn(int millisecond, CancellationToken token) override { return Fade(m_Owner, millisecond, token, true); }
    Task<> FadeOut(int millisecond, CancellationToken token) override {
        return Fade(m_Owner, millisecond, token, false);
    }
    void Destroy() override {
        // The exchange clears the flag and returns its old value, so the end is logged once even
        // if the timer, a fade and a caller all arrive here.
        if (std::exchange(*m_Alive, false)) m_Owner.loop().log().Info(m_Name + " Destroy");
    }
    // Ownership is shared, so a holder can still read the flag after the sound itself is gone.
    std::shared_ptr<const bool> aliveFlag() const override { return m_Alive; }

private:
    static constexpr int LengthInFrames = 30;

    Task<> Play(Owner& owner) {
        // This wait takes no token and runs on after an early Destroy; the second Destroy then
        // finds the flag cleared and does nothing.
        co_await owner.DelayFrames(LengthInFrames);
        Destroy();
    }

    Task<> Fade(Owner& owner, int millisecond, CancellationToken token, bool isIn) {
        const bool cancelled =
            co_await owner.Delay(std::chrono::milliseconds(millisecond), token).SuppressCancellation();
        if (cancelled)
            owner.loop().log().Info(
                m_Name + (isIn ? "のフェードインがキャンセルされました " : "のフェードアウトがキャンセルされました "));
        // Just a fade-in that runs to its end leaves the sound alive.
        if (cancelled || !isIn) Destroy();
        // Comes last, so that the awaiting caller still learns of the cancellation, but after the
        // sound has ended.
        token.ThrowIfCancelled();
    }

    Owner& m_Owner;
    std::string m_Name;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

/// Answers a frame late, which lets requests overlap.
template <class Interface>
class MockObjectFactory : public Owner, public Interface {
public:
    using Owner::Owner;

    Task<AudioHandle> Create(AudioEntity audio, bool looping) override {
        co_await NextFrame();
        co_return AudioHandle(m_Made.emplace_back(*this, audio, looping));
    }

    std::vector<std::string> sounding() const {
        std::vector<std::string> names;
        for (const MockAudioObject& sound : m_Made) {
            if (*sound.aliveFlag()) names.push_back(sound.audioName());
        }
        return names;
    }

private:
    // A deque, because adding at its end leaves references to earlier sounds valid, and their
    // running tasks and handles depend on that. Ended sounds stay in it, which is why sounding()
    // checks each flag.
    std::deque<MockAudioObject> m_Made;
};
using MockAudioObjectFactory = MockObjectFactory<IAudioObjectFactory>;
using MockBGMObjectFactory = MockObjectFactory<IBGMObjectFactory>;

class MockAudioRepository : public Owner, public IAudioRepository {
public:
    using Owner::Owner;

    Task<> Preload() override { return NextFrame(); }
    Task<> Preload(std::string) override { return NextFrame(); }
    Task<const SoundClip*> Load(std::string) override {
        co_await NextFrame();
        co_return nullptr;
    }
    Task<AudioEntity> Get(std::string audioName, AudioType audioType) override {
        co_await NextFrame();
        co_return {audioName, nullptr, audioType};
    }
};

class MockAudioPlayer : public Owner, public IAudioPlayer {
public:
    using Owner::Owner;

    const std::string& lastBgmName() const override { return m_NoName; }
    Task<> Preload() override { return Delay(1ms); }
    Task<> Preload(std::string) override { return Delay(1ms); }
    Task<> Load(std::string) override { return Delay(1ms); }
    Task<> PlayBGM(std::string, int) override { return Delay(1ms); }
    Task<> StopBGM(int) override { return Delay(1ms); }
    Task<> CrossFadeBGM(std::string, int) override { return Delay(1ms); }
    Task<> ReplayBGM() override { return Delay(1ms); }
    void PlaySE(std::string_view, bool) override {}
    void StopSE(std::string_view) override {}
    void StopAllSE() override {}
    void StopAllSENoLoop() override {}
    Task<float> PlayVoice(std::string) override {
        co_await Delay(1ms);
        co_return 10;
    }
    void StopVoice(std::string_view) override {}
    void StopAllVoice() override {}

private:
    std::string m_NoName;
};

} // namespace Corvane::Mock
