#pragma once

#include "engine/Services/ISoundOutput.h"
#include "platform/Sdl/EffectSamples.h"

namespace Engine {
class IAssets;
class ILog;
} // namespace Engine

namespace Platform {

/// The sound device, opened for the first sound. Effects are decoded once and kept, those prepared ahead on a thread of
/// their own; music is streamed, any number of tunes at a time. The game mixes them itself (VoiceMixer), so that
/// nothing stops with a click and a crowd of copies of one effect does not blast, and a limiter keeps the sum under its
/// ceiling. Without a device there are no voices. Outlives its voices.
class SdlSoundOutput : public Engine::ISoundOutput {
public:
    SdlSoundOutput(const Engine::IAssets& assets, Engine::ILog& log);
    ~SdlSoundOutput() override;

    std::unique_ptr<Engine::IVoice> Open(const Engine::SoundClip& clip, bool loop) override;
    /// Decodes an effect ahead, unless it is clear by then that there is no device to hear it.
    void Prepare(const Engine::SoundClip& clip) override;

private:
    class Device;

    const Engine::IAssets& m_Assets;
    Engine::ILog& m_Log;
    /// Before the device, which plays them.
    EffectSamples m_Effects;
    std::unique_ptr<Device> m_Device;
    bool m_TriedDevice = false;
};

} // namespace Platform
