#pragma once

#include "framework/Audio/AudioEntity.h"
#include "framework/Common/Corvane.h"

namespace Engine {
class IMixer;
class IPreferences;
} // namespace Engine

namespace Corvane {

class AudioRootObject;

/// The player's switch for each channel, kept across runs, and the pauses around advertisements and story scenes.
class AudioVolumeController {
public:
    struct Deps {
        FrameLoop& loop;
        IMixer& mixer;
        IPreferences& preferences;
        AudioRootObject& roots;
    };
    explicit AudioVolumeController(Deps deps) : m_Deps(deps) {}

    /// In decibels.
    float GetBGMVolume() const;
    float GetSEVolume() const;
    void SetBGMVolume(float volume);
    void SetSEVolume(float volume);

    void SetBGMActive(bool active) { SetActive(AudioType::BGM, active); }
    void SetSEActive(bool active) { SetActive(AudioType::SE, active); }
    void SetVoiceActive(bool active) { SetActive(AudioType::Voice, active); }
    bool GetBGMActive() const { return GetActive(AudioType::BGM); }
    bool GetSEActive() const { return GetActive(AudioType::SE); }
    bool GetVoiceActive() const { return GetActive(AudioType::Voice); }

    /// True silences every channel. False puts the stored switches into effect, which nothing else does at a start.
    void Pause(bool pause);
    void PauseSE(bool pause) { PauseChannel(AudioType::SE, pause); }

private:
    std::string Stored(AudioType channel) const;
    bool GetActive(AudioType channel) const;
    void SetActive(AudioType channel, bool active);
    void PauseChannel(AudioType channel, bool pause);

    Deps m_Deps;
};

} // namespace Corvane
