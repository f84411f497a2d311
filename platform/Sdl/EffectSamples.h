#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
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
    /// Waits for the effect being decoded, and drops those that wait.
    ~EffectSamples();
    EffectSamples(const EffectSamples&) = delete;
    EffectSamples& operator=(const EffectSamples&) = delete;

    /// Begins to decode the file on the other thread, unless it is ready or on its way. A fault in it is left for
    /// Get to report.
    void Prepare(const std::string& file);
    /// Throws AssetError, naming the file, when it is missing or is not Ogg Vorbis.
    Effect Get(const std::string& file);

private:
    Effect Decode(const std::string& file) const;
    void DecodeWhileAsked(const std::stop_token& stop);

    const Engine::IAssets& m_Assets;
    int m_SampleRate;
    /// Guards the effects, what waits to be decoded and the one in hand.
    std::mutex m_Guard;
    std::condition_variable_any m_Changed;
    std::map<std::string, Effect, std::less<>> m_Effects;
    std::deque<std::string> m_Waiting;
    std::string m_InHand;
    /// Last, so that it ends first.
    std::jthread m_Decoder;
};

} // namespace Platform
