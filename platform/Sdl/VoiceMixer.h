#pragma once

#include "engine/Services/ISoundOutput.h"
#include "platform/Sdl/ISampleSource.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Platform {

/// Sums every voice into float stereo on the sound thread, and opens them on the game's. Nothing is ever cut at once:
/// a voice that is dropped or paused fades out over a few milliseconds, and one that resumes, or a tune that starts,
/// fades in, since a jump from a sample to silence is heard as a click. Copies of one effect that start close
/// together are spread over a few milliseconds and turned down as they stack, so that a shower of them sounds like
/// many at a little more than the loudness of one, not like one loud ping. Different effects that start together are
/// turned down alike, so that together they are about as loud as the loudest of them alone, while an effect on its
/// own plays as it is. Outlives its voices.
class VoiceMixer {
public:
    static constexpr double RampSeconds = 0.008;
    /// Copies started within about this long of each other count as one crowd.
    static constexpr double CrowdSeconds = 0.03;
    /// The most by which a copy in a crowd is held back.
    static constexpr double SpreadSeconds = 0.01;

    /// A fade in or out of one voice, in frames mixed since the mixer began: the first frame that it changes and the
    /// frame after its last.
    struct Fade {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        bool in = false;
        std::array<char, 64> name{}; ///< The voice's, cut short, and ended by a zero.
    };

    explicit VoiceMixer(int sampleRate);
    ~VoiceMixer();

    /// On the game's thread. Both start paused. The fades give the voice's name.
    std::unique_ptr<Engine::IVoice> OpenTune(std::unique_ptr<ISampleSource> source, const std::string& name);
    /// Copies of one effect share its name. `loudness` is what Loudness gives for its samples, and `frames` their
    /// length once through, or 0 for an effect that loops.
    std::unique_ptr<Engine::IVoice> OpenEffect(std::unique_ptr<ISampleSource> source, const std::string& name,
                                               double loudness, std::size_t frames);

    /// The mean square of the loudest 400 ms of interleaved stereo, as a listener's sense of loudness sums it: that
    /// of a shorter sound counts its silence to 400 ms.
    static double Loudness(std::span<const std::int16_t> samples, int sampleRate);

    /// The effects whose voices are still held.
    int heldEffects() const;
    /// Whether any voice may still be heard, faded out or not.
    bool isSounding() const;
    /// The frames mixed so far.
    std::uint64_t framesMixed() const;
    /// On the game's thread: the fades that have ended since the last call, in the order that they ended. The sound
    /// thread keeps the last few hundred, and passes over those that find no room.
    std::vector<Fade> TakeFades();

    /// On the sound thread: replaces the buffer by the sum of every voice.
    void Mix(std::span<float> output);

private:
    struct Voice;
    struct Crowd;
    class Handle;

    std::unique_ptr<Engine::IVoice> Open(std::unique_ptr<ISampleSource> source, const std::string& name, bool isEffect,
                                         double loudness, std::size_t frames);
    void Begin(Voice& voice);
    void Join(Voice& voice, Crowd& crowd);
    void JoinOthers(Crowd& crowd);
    static double ToCome(const Voice& voice);
    void MixVoice(Voice& voice, std::span<float> output);
    void EndFade(Voice& voice, std::uint64_t frame);

    const int m_RampFrames;
    const double m_CrowdFrames;
    const int m_SpreadFrames;
    mutable std::mutex m_Mutex;
    std::vector<std::unique_ptr<Voice>> m_Voices;
    /// Voices that have gone quiet, freed on the game's thread rather than the sound thread's.
    std::vector<std::unique_ptr<Voice>> m_Retired;
    std::map<std::string, std::unique_ptr<Crowd>> m_Crowds;
    std::vector<std::int16_t> m_Samples;
    std::uint64_t m_Clock = 0; ///< Frames mixed so far.
    /// Written by the sound thread and read by the game's, without a lock: each side moves its own count only.
    static constexpr std::size_t KeptFades = 256;
    std::array<Fade, KeptFades> m_Fades;
    std::atomic<std::size_t> m_FadesWritten = 0;
    std::atomic<std::size_t> m_FadesRead = 0;
};

} // namespace Platform
