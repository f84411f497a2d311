/*
 * Plays clips through an optional output while keeping its own account of time. A source notes the
 * loop time when it starts and when it pauses, and answers from these whether it is playing, even
 * when it has no voice. Volume, group level, pause and suspension meet in Source::Refresh, which
 * pushes them to the voice, so every change to one of them must be followed by a refresh.
 */
#include "engine/Services/Mixer.h"

#include "engine/Core/Format.h"
#include "engine/Core/FrameLoop.h"
#include "engine/Services/ISoundOutput.h"
#include "engine/Services/SoundCatalog.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float SilenceDecibels = -80;

// 0 dB gives 1, -20 dB gives 0.1, and -80 dB or less gives exactly 0. Levels above 0 dB are capped
// at 1, so a group can only attenuate.
float ToGain(float decibels) {
    return decibels <= SilenceDecibels ? 0 : std::min(std::pow(10.0f, decibels / 20), 1.0f);
}

} // namespace

// Puts itself on the mixer's list for as long as it lives, so that the mixer can refresh it. It
// refers to its group inside the mixer's vector, which must therefore not grow or be reordered
// while sources exist.
class Mixer::Source : public ISoundSource {
public:
    Source(Mixer& mixer, SoundClip clip, const Group& group, bool loop)
        : m_Mixer(mixer), m_Clip(std::move(clip)), m_Group(group), m_Loop(loop) {
        m_Mixer.m_Sources.push_back(this);
    }
    ~Source() override { std::erase(m_Mixer.m_Sources, this); }

    void Play() override {
        Stop();
        if (m_Mixer.m_Output) m_Voice = m_Mixer.m_Output->Open(m_Clip, m_Loop);
        m_StartTime = m_Mixer.m_Loop.time();
        // Starting again also ends a pause. This must come before Refresh, which releases the
        // voice that Open returned paused.
        m_PauseTime.reset();
        Refresh();
        m_Mixer.m_Loop.log().Debug(Format("Sound {0} : {1}{2}", m_Group.name, m_Clip.name, m_Loop ? " (loop)" : ""));
        m_Mixer.m_OnPlay.Publish(m_Clip.name);
    }

    void Stop() override {
        m_StartTime.reset();
        m_Voice.reset();
    }

    void SetPaused(bool paused) override {
        // A repeated pause must not move the pause time, or the first part of the pause would
        // count as played.
        if (paused == m_PauseTime.has_value()) return;
        const double now = m_Mixer.m_Loop.time();
        // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at
        // 15, the start becomes 13 and the position is still 2.
        if (!paused && m_StartTime) *m_StartTime += now - *m_PauseTime;
        m_PauseTime = paused ? std::optional(now) : std::nullopt;
        Refresh();
        if (m_StartTime)
            m_Mixer.m_Loop.log().Debug(
                Format("Sound {0} : {1} {2}", m_Group.name, m_Clip.name, paused ? "paused" : "resumed"));
    }

    bool isPlaying() const override {
        if (!m_StartTime) return false;
        // While paused, the position stands still at the pause time. A looping source plays until
        // it is stopped.
        const double position = m_PauseTime.value_or(m_Mixer.m_Loop.time()) - *m_StartTime;
        // The loudspeaker lags a little behind, and a source dropped on time would lose its tail.
        return m_Loop || position < m_Clip.seconds || (m_Voice && !m_Voice->hasEnded());
    }

    bool loop() const override { return m_Loop; }
    float volume() const override { return m_Volume; }

    void SetVolume(float volume) override {
        m_Volume = std::clamp(volume, 0.0f, 1.0f);
        Refresh();
    }

    const std::string& name() const { return m_Clip.name; }
    bool isSounding() const { return isPlaying() && !m_PauseTime; }

    void Refresh() {
        if (!m_Voice) return;
        m_Voice->SetGain(m_Volume * ToGain(m_Group.decibels));
        // Suspension leaves the pause time alone, so a source that the game paused stays paused
        // when the suspension ends.
        m_Voice->SetPaused(m_PauseTime || m_Mixer.m_Suspended);
    }

private:
    Mixer& m_Mixer;
    SoundClip m_Clip;
    const Group& m_Group;
    bool m_Loop;
    float m_Volume = 1;
    std::optional<double> m_StartTime;
    std::optional<double> m_PauseTime;
    std::unique_ptr<IVoice> m_Voice;
};

Mixer::Mixer(FrameLoop& loop, ISoundOutput* output) : m_Loop(loop), m_Output(output) {}

bool Mixer::HasGroup(std::string_view group) const {
    return std::ranges::find(m_Groups, group, &Group::name) != m_Groups.end();
}

std::unique_ptr<ISoundSource> Mixer::CreateSource(const SoundClip& clip, std::string_view group, bool loop) {
    const auto found = std::ranges::find(m_Groups, group, &Group::name);
    if (found == m_Groups.end()) throw std::invalid_argument(Format("There is no mixer group \"{0}\"", group));
    return std::make_unique<Source>(*this, clip, *found, loop);
}

void Mixer::Prepare(const SoundClip& clip) {
    if (m_Output) m_Output->Prepare(clip);
}

std::optional<float> Mixer::GetParameter(std::string_view name) const {
    // A group without a parameter never equals a given name, so the level of "Voice" cannot be
    // reached here.
    const auto found = std::ranges::find(m_Groups, std::optional(name), &Group::parameter);
    return found == m_Groups.end() ? std::nullopt : std::optional(found->decibels);
}

bool Mixer::SetParameter(std::string_view name, float decibels) {
    const auto found = std::ranges::find(m_Groups, std::optional(name), &Group::parameter);
    if (found == m_Groups.end()) return false;
    // Sources read the level from the group only when refreshed, so those already sounding need
    // the call below.
    found->decibels = decibels;
    RefreshSources();
    return true;
}

void Mixer::SetSuspended(bool suspended) {
    m_Suspended = suspended;
    RefreshSources();
}

std::vector<std::string> Mixer::sounding() const {
    std::vector<std::string> names;
    for (const Source* source : m_Sources) {
        if (source->isSounding()) names.push_back(source->name());
    }
    return names;
}

void Mixer::RefreshSources() {
    for (Source* source : m_Sources) source->Refresh();
}

} // namespace Engine
