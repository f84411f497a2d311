#include "platform/Sdl/VoiceMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <utility>

namespace Platform {

namespace {

constexpr float FullScale = 32768;
constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
/// A share of the spread for each copy of a crowd, from 0 to 1, the same way every time. The shares are scattered as
/// at random: shares in a pattern, such as those of successive multiples of the golden ratio, hold the copies back by
/// steps that some pitch divides, near a whole number of its periods each, and at that pitch the copies add up in step,
/// as loud as all of them at once (30 copies of a coin's C7 at 10 times the energy of one).
double SpreadShare(std::uint64_t copy) {
    std::uint64_t x = copy * 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    x ^= x >> 31;
    return static_cast<double>(x >> 11) / static_cast<double>(std::uint64_t{1} << 53);
}

/// A crowd of more than this many counts as a crowd: the rest of the one before has faded from it.
constexpr double Alone = 1.5;

} // namespace

struct VoiceMixer::Crowd {
    double count = 0;   ///< Copies lately started, each counting less as it ages.
    double overlap = 0; ///< Copies still sounding as the last started, each by the share of it still to come.
    std::uint64_t lastStart = 0;
    std::uint64_t copies = 0;
    double loudness = 0; ///< Of its last copy, at that copy's gain: a whole crowd sums to about that of one.
    double together = 1; ///< The share of the crowds started with it that it plays at, in loudness.
    double ringing = 0;  ///< Its copies sounding as another crowd's copy starts, by the share of each still to come.

    float gain() const { return static_cast<float>(std::sqrt(together / std::max(count, overlap))); }
};

struct VoiceMixer::Voice {
    std::unique_ptr<ISampleSource> source;
    std::string name;
    Crowd* crowd = nullptr; ///< Null for a tune.

    // Set on the game's thread.
    std::atomic<float> gain = 0;
    std::atomic<bool> paused = true;
    std::atomic<bool> started = false; ///< Once it has been unpaused.
    std::atomic<bool> dropped = false;
    std::atomic<bool> ended = false;

    // The sound thread's own.
    bool begun = false;
    bool hasGain = false;
    float heardGain = 0;
    float level = 0; ///< Of the fades in and out, from 0 to 1.
    float copyGain = 1;
    double loudness = 0;
    std::size_t delay = 0;  ///< Frames to wait before it begins.
    std::size_t frames = 0; ///< Of an effect, once through; 0 for one that loops.
    std::size_t played = 0;
    bool fading = false;
    bool fadingIn = false;
    std::uint64_t fadeFrom = 0;

    bool isHeard() const { return !paused && !dropped; }
    bool isSilent() const { return ended || (begun ? level == 0 && !isHeard() : dropped.load()); }
};

class VoiceMixer::Handle : public Engine::IVoice {
public:
    explicit Handle(Voice& voice) : m_Voice(voice) {}
    ~Handle() override { m_Voice.dropped = true; }

    void SetGain(float gain) override { m_Voice.gain = gain; }

    void SetPaused(bool paused) override {
        m_Voice.paused = paused;
        if (!paused) m_Voice.started = true;
    }

    bool hasEnded() const override { return m_Voice.ended; }

private:
    Voice& m_Voice;
};

VoiceMixer::VoiceMixer(int sampleRate)
    : m_RampFrames(static_cast<int>(std::lround(RampSeconds * sampleRate))),
      m_CrowdFrames(CrowdSeconds * sampleRate),
      m_SpreadFrames(static_cast<int>(std::lround(SpreadSeconds * sampleRate))) {}

VoiceMixer::~VoiceMixer() = default;

std::unique_ptr<Engine::IVoice> VoiceMixer::OpenTune(std::unique_ptr<ISampleSource> source, const std::string& name) {
    return Open(std::move(source), name, false, 0, 0);
}

std::unique_ptr<Engine::IVoice> VoiceMixer::OpenEffect(std::unique_ptr<ISampleSource> source, const std::string& name,
                                                       double loudness, std::size_t frames) {
    return Open(std::move(source), name, true, loudness, frames);
}

double VoiceMixer::Loudness(std::span<const std::int16_t> samples, int sampleRate) {
    const auto window = static_cast<std::size_t>(std::lround(0.4 * sampleRate));
    const std::size_t frames = samples.size() / 2;
    double sum = 0;
    double loudest = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const auto square = [&](std::size_t at) {
            const double left = samples[2 * at] / FullScale;
            const double right = samples[2 * at + 1] / FullScale;
            return (left * left + right * right) / 2;
        };
        sum += square(frame);
        if (frame >= window) sum -= square(frame - window);
        loudest = std::max(loudest, sum);
    }
    return loudest / static_cast<double>(window);
}

std::unique_ptr<Engine::IVoice> VoiceMixer::Open(std::unique_ptr<ISampleSource> source, const std::string& name,
                                                 bool isEffect, double loudness, std::size_t frames) {
    auto voice = std::make_unique<Voice>();
    voice->source = std::move(source);
    voice->name = name;
    voice->loudness = loudness;
    voice->frames = frames;
    auto handle = std::make_unique<Handle>(*voice);
    std::vector<std::unique_ptr<Voice>> retired;
    const std::scoped_lock lock(m_Mutex);
    if (isEffect) {
        std::unique_ptr<Crowd>& crowd = m_Crowds[name];
        if (!crowd) crowd = std::make_unique<Crowd>();
        voice->crowd = crowd.get();
    }
    m_Voices.push_back(std::move(voice));
    // Freed once the lock is let go, by the declaration's order.
    retired.swap(m_Retired);
    return handle;
}

int VoiceMixer::heldEffects() const {
    const std::scoped_lock lock(m_Mutex);
    return static_cast<int>(
        std::ranges::count_if(m_Voices, [](const auto& voice) { return voice->crowd && !voice->dropped; }));
}

bool VoiceMixer::isSounding() const {
    const std::scoped_lock lock(m_Mutex);
    return std::ranges::any_of(m_Voices, [](const auto& voice) { return voice->started && !voice->isSilent(); });
}

std::uint64_t VoiceMixer::framesMixed() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Clock;
}

std::vector<VoiceMixer::Fade> VoiceMixer::TakeFades() {
    const std::size_t written = m_FadesWritten.load(std::memory_order_acquire);
    std::size_t read = m_FadesRead.load(std::memory_order_relaxed);
    std::vector<Fade> fades;
    for (; read != written; ++read) fades.push_back(m_Fades[read % KeptFades]);
    m_FadesRead.store(read, std::memory_order_release);
    return fades;
}

void VoiceMixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(m_Mutex);
    // Every copy that starts in this buffer joins its crowd before any is mixed, so that those before it turn down
    // as it comes in. One stopped before it was ever mixed is never heard, and counts in no crowd.
    for (const auto& voice : m_Voices) {
        if (voice->started && !voice->begun && !voice->dropped) Begin(*voice);
    }
    for (const auto& voice : m_Voices) MixVoice(*voice, output);
    for (auto& voice : m_Voices) {
        if (voice->dropped && voice->isSilent()) m_Retired.push_back(std::move(voice));
    }
    std::erase(m_Voices, nullptr);
    m_Clock += output.size() / 2;
}

// The share of a voice still to come: all of one that loops.
double VoiceMixer::ToCome(const Voice& voice) {
    if (voice.frames == 0) return 1;
    return 1 - std::min(static_cast<double>(voice.played) / static_cast<double>(voice.frames), 1.0);
}

// A crowd's count fades with the time since its last copy, so that copies close together count almost fully and
// those far apart hardly at all. Every copy of a crowd of n plays at about 1 / sqrt(n), those that came first turning
// down as the others come in, never up again: n copies add up to the energy of one, and are heard as a little more
// than one for being spread in time.
void VoiceMixer::Begin(Voice& voice) {
    voice.begun = true;
    if (voice.crowd) Join(voice, *voice.crowd);
}

// A copy also turns down by the copies that still sound as it starts, each counted by the share of it still to come:
// copies that come a few at a time, a frame apart, add up as those started together do, however long they ring.
void VoiceMixer::Join(Voice& voice, Crowd& crowd) {
    crowd.count = crowd.count * std::exp(-static_cast<double>(m_Clock - crowd.lastStart) / m_CrowdFrames) + 1;
    crowd.lastStart = m_Clock;
    crowd.overlap = 1;
    for (const auto& other : m_Voices) {
        if (other.get() == &voice || other->crowd != &crowd || !other->begun || other->ended || !other->isHeard())
            continue;
        crowd.overlap += ToCome(*other);
    }
    crowd.loudness = voice.loudness * voice.gain * voice.gain;
    JoinOthers(crowd);
    voice.copyGain = crowd.gain();
    voice.level = 1; // an effect's file starts from silence, where a tune fades in
    if (std::max(crowd.count, crowd.overlap) > Alone) {
        voice.delay = static_cast<std::size_t>(std::lround(SpreadShare(++crowd.copies) * m_SpreadFrames));
    }
}

// The crowds whose last copy started within a crowd's time of this one's, or whose copies still sound, are heard
// together: each plays at the share that brings their sum to the loudness of the loudest copy among them, and the
// first to come turn down as the others come in. The copies of one crowd started together are counted as if they
// added up in step, as those of a low thud do when a few milliseconds apart; those still sounding from before count
// by the share of them still to come, so that a bomb set off a tenth of a second after a tile's sound, while it rings
// yet, turns down with it. A crowd on its own plays as it would.
void VoiceMixer::JoinOthers(Crowd& crowd) {
    for (const auto& [name, other] : m_Crowds) other->ringing = 0;
    for (const auto& voice : m_Voices) {
        if (voice->crowd && voice->begun && !voice->ended && voice->isHeard()) voice->crowd->ringing += ToCome(*voice);
    }
    const auto weight = [&](const Crowd& other) {
        const bool isTogether = &other == &crowd || static_cast<double>(m_Clock - other.lastStart) <= m_CrowdFrames;
        return std::max(isTogether ? other.count : 0, other.ringing);
    };
    int crowds = 0;
    double sum = 0;
    double loudest = 0;
    for (const auto& [name, other] : m_Crowds) {
        const double counted = weight(*other);
        if (counted == 0) continue;
        ++crowds;
        sum += other->loudness * counted;
        loudest = std::max(loudest, other->loudness);
    }
    const double share = crowds > 1 && loudest > 0 ? std::min(loudest / sum, 1.0) : 1;
    for (const auto& [name, other] : m_Crowds) {
        if (weight(*other) > 0) other->together = share;
    }
}

// A voice that pauses reads only as far as its fade takes, so that it resumes where it fell silent.
void VoiceMixer::MixVoice(Voice& voice, std::span<float> output) {
    if (!voice.begun || voice.ended) return;
    if (voice.crowd) voice.copyGain = std::min(voice.copyGain, voice.crowd->gain());
    // A voice starts at its gain, that of the whole crowd it came in with.
    if (!std::exchange(voice.hasGain, true)) voice.heardGain = voice.gain * voice.copyGain;
    const bool heard = voice.isHeard();
    if (!heard && voice.level == 0) return;

    const std::size_t frames = output.size() / 2;
    const std::size_t first = std::min(voice.delay, frames);
    voice.delay -= first;
    const float rampStep = 1.0f / static_cast<float>(m_RampFrames);
    std::size_t wanted = frames - first;
    if (!heard) wanted = std::min(wanted, static_cast<std::size_t>(std::ceil(voice.level / rampStep)));
    if (wanted == 0) return;

    // A fade begins with the first frame that it changes, and ends where its level arrives or the sound does.
    const float target = heard ? 1 : 0;
    std::size_t toTarget = 0;
    if (voice.level != target) {
        if (voice.fading && voice.fadingIn != heard) EndFade(voice, m_Clock + first);
        if (!std::exchange(voice.fading, true)) {
            voice.fadingIn = heard;
            voice.fadeFrom = m_Clock + first;
        }
        for (float level = voice.level; level != target; ++toTarget)
            level = heard ? std::min(level + rampStep, 1.0f) : std::max(level - rampStep, 0.0f);
    }

    m_Samples.resize(2 * wanted);
    const std::size_t count = voice.source->Read(m_Samples) / 2;
    voice.played += count;
    if (count < wanted) voice.ended = true;
    if (voice.fading && (toTarget <= count || voice.ended)) EndFade(voice, m_Clock + first + std::min(toTarget, count));
    // The gain glides across the buffer, since a step would click. A fade follows a quarter of a sine, whose slope is
    // never steeper than that of a sine of 31 Hz at the same level: where the fade's slope is added to the sound's, the
    // sum stays within the sound's own steepest step.
    const float gainStep = (voice.gain * voice.copyGain - voice.heardGain) / static_cast<float>(frames);
    for (std::size_t i = 0; i < count; ++i) {
        voice.level = heard ? std::min(voice.level + rampStep, 1.0f) : std::max(voice.level - rampStep, 0.0f);
        voice.heardGain += gainStep;
        const float fade = voice.level == 1 ? 1 : std::sin(QuarterTurn * voice.level);
        const float scale = fade * voice.heardGain / FullScale;
        output[2 * (first + i)] += static_cast<float>(m_Samples[2 * i]) * scale;
        output[2 * (first + i) + 1] += static_cast<float>(m_Samples[2 * i + 1]) * scale;
    }
}

void VoiceMixer::EndFade(Voice& voice, std::uint64_t frame) {
    voice.fading = false;
    const std::size_t written = m_FadesWritten.load(std::memory_order_relaxed);
    if (written - m_FadesRead.load(std::memory_order_acquire) == KeptFades) return;
    Fade& fade = m_Fades[written % KeptFades];
    fade.from = voice.fadeFrom;
    fade.to = frame;
    fade.in = voice.fadingIn;
    const std::size_t length = std::min(voice.name.size(), fade.name.size() - 1);
    std::copy_n(voice.name.begin(), length, fade.name.begin());
    fade.name[length] = 0;
    m_FadesWritten.store(written + 1, std::memory_order_release);
}

} // namespace Platform
