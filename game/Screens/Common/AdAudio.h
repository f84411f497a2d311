#pragma once

#include "framework/Audio/AudioVolumeController.h"
#include "framework/Audio/IAudioPlayer.h"

namespace Orlep {

/// The game falls silent for a full-screen advertisement, and starts its tune afresh afterwards.
struct AdAudio {
    Corvane::AudioVolumeController& volume;
    Corvane::IAudioPlayer& player;

    void Pause() const { volume.Pause(true); }

    void Resume() const {
        volume.Pause(false);
        player.ReplayBGM().Forget();
    }
};

} // namespace Orlep
