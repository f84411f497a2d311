#include "platform/Sdl/SdlSoundOutput.h"

#include "engine/Core/Log.h"
#include "engine/Services/IAssets.h"
#include "engine/Services/SoundCatalog.h"
#include "platform/Sdl/MusicStream.h"
#include "platform/Sdl/PeakLimiter.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <alsa/error.h>
#include <atomic>
#include <bitset>
#include <map>
#include <mutex>
#include <type_traits>

namespace Platform {

namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int EffectChannels = 48;

using BusyChannels = std::bitset<EffectChannels>;

// Without a sound card, ALSA writes some twenty lines of its own to standard error before the mixer gives up, which
// read like a crash. The game says in one warning that it runs silently.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Holds its channel until it is dropped, so that it can never control a later sound.
class EffectVoice : public Engine::IVoice {
public:
    EffectVoice(BusyChannels& busy, int channel, Mix_Chunk& chunk, bool loop)
        : m_Busy(busy), m_Channel(channel), m_Chunk(chunk), m_Loop(loop) {
        m_Busy.set(m_Channel);
    }

    ~EffectVoice() override {
        Mix_HaltChannel(m_Channel);
        m_Busy.reset(m_Channel);
    }

    void SetGain(float gain) override { Mix_Volume(m_Channel, static_cast<int>(gain * MIX_MAX_VOLUME)); }

    void SetPaused(bool paused) override {
        if (paused) {
            Mix_Pause(m_Channel);
        } else if (std::exchange(m_Started, true)) {
            Mix_Resume(m_Channel);
        } else {
            Mix_PlayChannel(m_Channel, &m_Chunk, m_Loop ? -1 : 0);
        }
    }

    bool hasEnded() const override { return m_Started && Mix_Playing(m_Channel) == 0; }

private:
    BusyChannels& m_Busy;
    int m_Channel;
    Mix_Chunk& m_Chunk;
    bool m_Loop;
    bool m_Started = false;
};

class MusicVoice;

/// The tunes that the sound thread mixes: the one thing that it shares with the game.
struct Playlist {
    std::mutex mutex;
    std::vector<MusicVoice*> voices;
};

class MusicVoice : public Engine::IVoice {
public:
    MusicVoice(Playlist& playlist, const std::string& file, std::string bytes, bool loop)
        : m_Playlist(playlist), m_Stream(file, std::move(bytes), loop, SampleRate) {
        const std::scoped_lock lock(m_Playlist.mutex);
        m_Playlist.voices.push_back(this);
    }

    ~MusicVoice() override {
        const std::scoped_lock lock(m_Playlist.mutex);
        std::erase(m_Playlist.voices, this);
    }

    void SetGain(float gain) override { m_Gain = gain; }
    void SetPaused(bool paused) override { m_Paused = paused; }
    bool hasEnded() const override { return m_Ended; }

    /// On the sound thread, in the device's samples. The gain glides across the buffer, since a step would click.
    template <typename Sample>
    void MixInto(std::span<Sample> output) {
        if (m_Paused || m_Ended) return;
        m_Samples.resize(output.size());
        const std::size_t count = m_Stream.Read(m_Samples);
        const float step = (m_Gain - m_HeardGain) / static_cast<float>(output.size());
        for (std::size_t i = 0; i < count; ++i) {
            m_HeardGain += step;
            if constexpr (std::is_same_v<Sample, float>) {
                output[i] += static_cast<float>(m_Samples[i]) * m_HeardGain / 32768;
            } else {
                const int sum = output[i] + static_cast<int>(m_Samples[i] * m_HeardGain);
                output[i] = static_cast<std::int16_t>(std::clamp(sum, INT16_MIN, INT16_MAX));
            }
        }
        m_Ended = count < output.size();
    }

private:
    Playlist& m_Playlist;
    MusicStream m_Stream;
    std::vector<std::int16_t> m_Samples;
    float m_HeardGain = 0;
    std::atomic<float> m_Gain = 0;
    std::atomic<bool> m_Paused = true;
    std::atomic<bool> m_Ended = false;
};

template <typename Sample>
void MixMusic(void* data, Uint8* bytes, int length) {
    auto& playlist = *static_cast<Playlist*>(data);
    const std::scoped_lock lock(playlist.mutex);
    for (MusicVoice* voice : playlist.voices) {
        voice->MixInto(std::span(reinterpret_cast<Sample*>(bytes), length / sizeof(Sample)));
    }
}

/// After the mixer has summed every voice, in float, which it does not clamp.
void Limit(void* data, Uint8* bytes, int length) {
    static_cast<PeakLimiter*>(data)->Process({reinterpret_cast<float*>(bytes), length / sizeof(float)});
}

} // namespace

class SdlSoundOutput::Device {
public:
    /// Null when there is no sound device. Mixes in float, so that a pile-up of voices is turned down rather than
    /// clipped, or else in 16 bits, where the mixer clamps.
    static std::unique_ptr<Device> Open(const Engine::IAssets& assets, Engine::ILog& log) {
        snd_lib_error_set_handler(IgnoreAlsaError);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Stereo, BufferFrames, nullptr, 0) == 0) {
            return std::make_unique<Device>(assets, true);
        }
        const std::string error = Mix_GetError();
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, 0) == 0) {
            log.Warning("The sound device takes no float samples (" + error + "), so many sounds at once may clip.");
            return std::make_unique<Device>(assets, false);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    Device(const Engine::IAssets& assets, bool inFloat) : m_Assets(assets) {
        Mix_AllocateChannels(EffectChannels);
        if (inFloat) {
            Mix_HookMusic(MixMusic<float>, &m_Playlist);
            Mix_SetPostMix(Limit, &m_Limiter);
        } else {
            Mix_HookMusic(MixMusic<std::int16_t>, &m_Playlist);
        }
    }

    ~Device() {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HookMusic(nullptr, nullptr);
        for (const auto& [file, chunk] : m_Chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Engine::IVoice> OpenMusic(const std::string& file, bool loop) {
        return std::make_unique<MusicVoice>(m_Playlist, file, m_Assets.Read(file), loop);
    }

    /// Null when every channel is taken: one more effect would not be heard anyway.
    std::unique_ptr<Engine::IVoice> OpenEffect(const std::string& file, bool loop) {
        for (int channel = 0; channel < EffectChannels; ++channel) {
            if (!m_Busy[channel]) return std::make_unique<EffectVoice>(m_Busy, channel, Chunk(file), loop);
        }
        return nullptr;
    }

private:
    Mix_Chunk& Chunk(const std::string& file) {
        if (const auto found = m_Chunks.find(file); found != m_Chunks.end()) return *found->second;
        const std::string bytes = m_Assets.Read(file);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
        if (!chunk) throw Engine::AssetError(file + " cannot be played: " + Mix_GetError());
        m_Chunks.emplace(file, chunk);
        return *chunk;
    }

    const Engine::IAssets& m_Assets;
    Playlist m_Playlist;
    PeakLimiter m_Limiter{SampleRate};
    BusyChannels m_Busy;
    std::map<std::string, Mix_Chunk*> m_Chunks;
};

SdlSoundOutput::SdlSoundOutput(const Engine::IAssets& assets, Engine::ILog& log) : m_Assets(assets), m_Log(log) {}

SdlSoundOutput::~SdlSoundOutput() = default;

std::unique_ptr<Engine::IVoice> SdlSoundOutput::Open(const Engine::SoundClip& clip, bool loop) {
    if (!std::exchange(m_TriedDevice, true)) {
        m_Device = Device::Open(m_Assets, m_Log);
        if (!m_Device) m_Log.Warning("There is no sound device, so the game runs silently.");
    }
    if (!m_Device) return nullptr;
    return clip.label == "BGM" ? m_Device->OpenMusic(clip.file, loop) : m_Device->OpenEffect(clip.file, loop);
}

} // namespace Platform
