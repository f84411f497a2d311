#pragma once

#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Common/ISetting.h"

namespace Orlep {

/// Has the title's tune follow the music switch of the settings.
class TitleBgmChanger final : public Owner {
public:
    TitleBgmChanger(FrameLoop& loop, IAudioPlayer& audio, const ISetting& setting) : Owner(loop) {
        Listen(setting.changeBgmEnable(), [&audio](bool isOn) {
            return isOn ? audio.PlayBGM(SoundNameKeys::bgmTitle) : audio.StopBGM(CutMillisecond);
        });
    }

private:
    static constexpr int CutMillisecond = 1;
};

} // namespace Orlep
