#pragma once

#include "engine/Services/ISoundOutput.h"

namespace Engine {
class IAssets;
class ILog;
} // namespace Engine

namespace Platform {

/// The sound device, opened for the first sound. Effects are decoded once and kept; music is streamed, any number of
/// tunes at a time. The game mixes them itself (VoiceMixer), so that nothing stops with a click and a crowd of copies
/// of one effect does not blast, and a limiter keeps the sum under its ceiling. Without a device there are no voices.
/// Outlives its voices.
class SdlSoundOutput : public Engine::ISoundOutput {
public:
    SdlSoundOutput(const Engine::IAssets& assets, Engine::ILog& log);
    ~SdlSoundOutput() override;

    std::unique_ptr<Engine::IVoice> Open(const Engine::SoundClip& clip, bool loop) override;

private:
    class Device;

    const Engine::IAssets& m_Assets;
    Engine::ILog& m_Log;
    std::unique_ptr<Device> m_Device;
    bool m_TriedDevice = false;
};

} // namespace Platform
