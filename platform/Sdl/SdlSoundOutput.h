#pragma once

#include "engine/Services/ISoundOutput.h"
#include "platform/Sdl/EffectSamples.h"
#include "platform/Sdl/TunesAhead.h"

namespace Engine {
class IAssets;
class ILog;
} // namespace Engine

namespace Platform {

/// The sound device, opened for the first sound. Effects are decoded once and kept, those prepared ahead on a thread of
/// their own; music is streamed, any number of tunes at a time, and a tune prepared ahead is opened on a thread too.
/// The game mixes them itself (VoiceMixer), so that nothing stops with a click and a crowd of copies of one effect does
/// not blast, and a limiter keeps the sum under its ceiling. Without a device there are no voices. Outlives its voices.
class SdlSoundOutput : public Engine::ISoundOutput {
public:
    SdlSoundOutput(const Engine::IAssets& assets, Engine::ILog& log);
    ~SdlSoundOutput() override;

    std::unique_ptr<Engine::IVoice> Open(const Engine::SoundClip& clip, bool loop) override;
    /// Decodes an effect, or opens a tune, ahead, unless it is clear by then that there is no device to hear it.
    void Prepare(const Engine::SoundClip& clip) override;

private:
    class Device;

    Engine::ILog& m_Log;
    /// Before the device, which plays them.
    EffectSamples m_Effects;
    TunesAhead m_Tunes;
    std::unique_ptr<Device> m_Device;
    bool m_TriedDevice = false;
};

} // namespace Platform
