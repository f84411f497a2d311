#include "platform/Sdl/SdlSoundOutput.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Services/IAssets.h"
#include "engine/Services/SoundCatalog.h"
#include "platform/Sdl/MusicStream.h"
#include "platform/Sdl/PeakLimiter.h"
#include "platform/Sdl/VoiceMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <alsa/error.h>
#include <type_traits>

namespace Platform {

namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;

// Without a sound card, ALSA writes some twenty lines of its own to standard error before the mixer gives up, which
// read like a crash. The game says in one warning that it runs silently.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// An effect, decoded once and played from memory.
class DecodedSource : public ISampleSource {
public:
    DecodedSource(std::shared_ptr<const std::vector<std::int16_t>> samples, bool loop)
        : m_Samples(std::move(samples)), m_Loop(loop) {}

    std::size_t Read(std::span<std::int16_t> samples) override {
        std::size_t done = 0;
        while (done < samples.size() && !m_Samples->empty()) {
            if (m_Position == m_Samples->size()) {
                if (!m_Loop) break;
                m_Position = 0;
            }
            const std::size_t count = std::min(samples.size() - done, m_Samples->size() - m_Position);
            std::copy_n(m_Samples->begin() + static_cast<std::ptrdiff_t>(m_Position), count, samples.begin() + done);
            m_Position += count;
            done += count;
        }
        return done;
    }

private:
    std::shared_ptr<const std::vector<std::int16_t>> m_Samples;
    std::size_t m_Position = 0;
    bool m_Loop;
};

} // namespace

class SdlSoundOutput::Device {
public:
    /// Null when there is no sound device. Hands the device float samples where it takes them, or else 16 bits; the
    /// game mixes in float either way, under the limiter.
    static std::unique_ptr<Device> Open(EffectSamples& effects, TunesAhead& tunes, Engine::ILog& log) {
        snd_lib_error_set_handler(IgnoreAlsaError);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        auto device = std::make_unique<Device>(effects, tunes, log);
        // The mixer is hooked in before the device starts, so that its count of frames is the device's.
        Mix_HookMusic(Fill<float>, device.get());
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Stereo, BufferFrames, nullptr, 0) == 0) {
            Mix_AllocateChannels(0);
            return device;
        }
        const std::string error = Mix_GetError();
        Mix_HookMusic(Fill<std::int16_t>, device.get());
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, 0) == 0) {
            Mix_AllocateChannels(0);
            log.Warning("The sound device takes no float samples (" + error + "), so it is given 16 bits.");
            return device;
        }
        Mix_HookMusic(nullptr, nullptr);
        device->m_Opened = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    Device(EffectSamples& effects, TunesAhead& tunes, Engine::ILog& log)
        : m_Effects(effects), m_Tunes(tunes), m_Log(log) {}

    // The voices that were dropped last fade out before the device closes, so that the game's end does not click. The
    // wait is for the sound thread to mix their fades: past 100 ms it goes on only while the thread has mixed nothing
    // since the close began, as a loaded machine may leave it, and for 2 s at most, for a device that has stopped.
    ~Device() {
        if (!m_Opened) return;
        const std::uint64_t closing = m_Mixer.framesMixed();
        for (int wait = 0;
             m_Mixer.isSounding() && (wait < CloseWaits || m_Mixer.framesMixed() == closing) && wait < MostCloseWaits;
             ++wait) {
            SDL_Delay(CloseWaitMilliseconds);
        }
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        LogFades();
    }

    /// Logs each fade that has ended, at the frames of the device's output where it began and ended, which the
    /// limiter holds back.
    void LogFades() {
        const std::vector<VoiceMixer::Fade> fades = m_Mixer.TakeFades();
        if (!m_Log.debugEnabled()) return;
        const auto late = static_cast<std::uint64_t>(m_Limiter.latency());
        for (const VoiceMixer::Fade& fade : fades) {
            m_Log.Debug(Engine::Format("Fade {0} : {1} from frame {2} to {3}", fade.in ? "in" : "out",
                                       std::string(fade.name.data()), fade.from + late, fade.to + late));
        }
    }

    std::unique_ptr<Engine::IVoice> OpenMusic(const std::string& file, bool loop) {
        return m_Mixer.OpenTune(m_Tunes.Open(file, loop), file);
    }

    /// Null when too many effects are held: one more would not be heard anyway.
    std::unique_ptr<Engine::IVoice> OpenEffect(const std::string& file, bool loop) {
        if (m_Mixer.heldEffects() >= MostEffects) return nullptr;
        EffectSamples::Effect effect = m_Effects.Get(file);
        const std::size_t frames = loop ? 0 : effect.samples->size() / Stereo;
        return m_Mixer.OpenEffect(std::make_unique<DecodedSource>(std::move(effect.samples), loop), file,
                                  effect.loudness, frames);
    }

private:
    static constexpr int MostEffects = 48;
    static constexpr int CloseWaits = 20;
    static constexpr int MostCloseWaits = 400;
    static constexpr int CloseWaitMilliseconds = 5;

    /// On the sound thread.
    template <typename Sample>
    static void Fill(void* data, Uint8* bytes, int length) {
        auto& device = *static_cast<Device*>(data);
        const std::span output(reinterpret_cast<Sample*>(bytes), length / sizeof(Sample));
        device.m_Sum.resize(output.size());
        device.m_Mixer.Mix(device.m_Sum);
        device.m_Limiter.Process(device.m_Sum);
        if constexpr (std::is_same_v<Sample, float>) {
            std::ranges::copy(device.m_Sum, output.begin());
        } else {
            std::ranges::transform(device.m_Sum, output.begin(), [](float sample) {
                return static_cast<std::int16_t>(
                    std::clamp(std::lround(sample * INT16_MAX), long{INT16_MIN}, long{INT16_MAX}));
            });
        }
    }

    EffectSamples& m_Effects;
    TunesAhead& m_Tunes;
    Engine::ILog& m_Log;
    bool m_Opened = true;
    VoiceMixer m_Mixer{SampleRate};
    PeakLimiter m_Limiter{SampleRate};
    std::vector<float> m_Sum;
};

SdlSoundOutput::SdlSoundOutput(const Engine::IAssets& assets, Engine::ILog& log)
    : m_Log(log), m_Effects(assets, SampleRate), m_Tunes(assets, SampleRate) {}

SdlSoundOutput::~SdlSoundOutput() = default;

std::unique_ptr<Engine::IVoice> SdlSoundOutput::Open(const Engine::SoundClip& clip, bool loop) {
    if (!std::exchange(m_TriedDevice, true)) {
        m_Device = Device::Open(m_Effects, m_Tunes, m_Log);
        if (!m_Device) m_Log.Warning("There is no sound device, so the game runs silently.");
    }
    if (!m_Device) return nullptr;
    m_Device->LogFades();
    return clip.label == "BGM" ? m_Device->OpenMusic(clip.file, loop) : m_Device->OpenEffect(clip.file, loop);
}

void SdlSoundOutput::Prepare(const Engine::SoundClip& clip) {
    if (m_TriedDevice && !m_Device) return;
    if (clip.label == "BGM")
        m_Tunes.Prepare(clip.file);
    else
        m_Effects.Prepare(clip.file);
}

} // namespace Platform
