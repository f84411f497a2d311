#pragma once

#include "framework/Audio/IAudioPlayer.h"
#include "game/Screens/Common/IGameOption.h"
#include "game/Screens/Common/ISetting.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// Cuts the music when the player switches it off, and starts the last tune afresh when they switch it on.
class GameBgmChanger final : public Owner {
public:
    GameBgmChanger(FrameLoop& loop, IAudioPlayer& audio, ISetting& setting, IGameOption& option) : Owner(loop) {
        Listen(Merge(setting.changeBgmEnable(), option.changeBgmEnable()),
               [&audio](bool enable) { return enable ? audio.ReplayBGM() : audio.StopBGM(CutMillisecond); });
    }

private:
    static constexpr int CutMillisecond = 1;
};

} // namespace Orlep
