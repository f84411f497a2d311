#pragma once

#include "engine/Core/AheadWorker.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class IAssets;
}

namespace Platform {

/// The effects, decoded once from Ogg Vorbis into 16-bit stereo at the output's rate, and kept for as long as this
/// lives. A long effect takes several milliseconds to decode (5 s of sound, 6 to 10 ms), so those named ahead are
/// decoded on a thread of their own, and the game's thread then finds them ready. One that is being decoded is waited
/// for; one that waits its turn is decoded at once, and so is one never named.
class EffectSamples {
public:
    struct Effect {
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        double loudness = 0; ///< As VoiceMixer::Loudness gives it.
    };

    EffectSamples(const Engine::IAssets& assets, int sampleRate);
    EffectSamples(const EffectSamples&) = delete;
    EffectSamples& operator=(const EffectSamples&) = delete;

    /// Begins to decode the file on the other thread, unless it is ready or on its way. A fault in it is left for
    /// Get to report.
    void Prepare(const std::string& file);
    /// Throws AssetError, naming the file, when it is missing or is not Ogg Vorbis.
    Effect Get(const std::string& file);

private:
    Effect Decode(const std::string& file) const;
    std::optional<Effect> DecodeAhead(const std::string& file) const;

    const Engine::IAssets& m_Assets;
    int m_SampleRate;
    /// Guards the effects, what waits to be decoded and the one in hand.
    std::mutex m_Guard;
    std::map<std::string, Effect, std::less<>> m_Effects;
    /// Last, so that it ends first: it drops the effects that wait and waits for the one being decoded.
    Engine::AheadWorker<Effect> m_Decoder;
};

} // namespace Platform
