/*
 * Reads and sets volumes in the mixer, and switches channels by activating or deactivating their
 * root nodes. A switch is stored as text in the preferences under the channel's name. Pausing
 * changes only the node, so the end of a pause can bring back the player's choice by reading the
 * stored text.
 */
#include "framework/Audio/AudioVolumeController.h"

#include "engine/Services/IMixer.h"
#include "engine/Services/IPreferences.h"
#include "framework/Audio/AudioRootObject.h"

#include <algorithm>
#include <cctype>

namespace Corvane {
namespace {

constexpr std::string_view BgmVolume = "BGMVolume";
constexpr std::string_view SeVolume = "SEVolume";

} // namespace

float AudioVolumeController::GetBGMVolume() const {
    // Without such a parameter in the mixer the answer is 0 dB, the level at which a signal is
    // neither raised nor lowered.
    return m_Deps.mixer.GetParameter(BgmVolume).value_or(0);
}

float AudioVolumeController::GetSEVolume() const {
    return m_Deps.mixer.GetParameter(SeVolume).value_or(0);
}

void AudioVolumeController::SetBGMVolume(float volume) {
    m_Deps.mixer.SetParameter(BgmVolume, volume);
}

void AudioVolumeController::SetSEVolume(float volume) {
    m_Deps.mixer.SetParameter(SeVolume, volume);
}

void AudioVolumeController::Pause(bool pause) {
    if (!pause) {
        m_Deps.loop.log().Debug(Format("bgmValue : {0}   seValue : {1}   voiceValue : {2}", Stored(AudioType::BGM),
                                       Stored(AudioType::SE), Stored(AudioType::Voice)));
    }
    for (const AudioType channel : {AudioType::BGM, AudioType::SE, AudioType::Voice}) PauseChannel(channel, pause);
}

// Resuming goes through SetActive, which writes the preference as well: if the stored text is
// empty, the channel comes on and "True" is saved.
void AudioVolumeController::PauseChannel(AudioType channel, bool pause) {
    if (pause)
        m_Deps.roots.GetSoundRoot(channel).SetActive(false);
    else
        SetActive(channel, GetActive(channel));
}

std::string AudioVolumeController::Stored(AudioType channel) const {
    return m_Deps.preferences.GetString(NameOf(channel));
}

bool AudioVolumeController::GetActive(AudioType channel) const {
    // Only the word false, in whatever letter case, means off. The "False" that SetActive writes
    // is thus off, while an empty or unknown text is on. Taking an unsigned char keeps the
    // argument of tolower in its valid range.
    return !std::ranges::equal(Stored(channel), std::string_view("false"), {},
                               [](unsigned char c) { return std::tolower(c); });
}

void AudioVolumeController::SetActive(AudioType channel, bool active) {
    m_Deps.preferences.SetString(NameOf(channel), active ? "True" : "False");
    m_Deps.roots.GetSoundRoot(channel).SetActive(active);
}

} // namespace Corvane
