#pragma once

#include "framework/Audio/IAudioPlayer.h"
#include "game/Screens/CandyStore/Information/CommonTextData.h"
#include "game/Screens/Common/Presenters.h"

#include <deque>

namespace Orlep {

struct CustomerMasterData;

/// The ticker on the screen. It shows announcements in their order, some seconds apart, whatever the page.
class GameInformationObjectManager final : public Component {
public:
    struct Deps {
        IViewLoader& loader;
        ISceneSlotSelector& slots;
        IAudioPlayer& audio;
    };
    /// The announcements' sound is decoded ahead, since a stage's shuffle is announced in the midst of play.
    GameInformationObjectManager(Node& node, Deps deps);

    void SetCommonText(CommonTextData data) { m_Waiting.push_back(std::move(data)); }
    void PlayNewCustomer(const CustomerMasterData& data);
    /// The gap after the last announcement still has to run out.
    void Clear();

private:
    void OnUpdate() override;
    void Show(const CommonTextData& data);

    Deps m_Deps;
    std::deque<CommonTextData> m_Waiting;
    float m_InformationWaitSecond = 0;
    float m_WaitInfoSecondMax = node().param<float>("waitInfoSecondMax");
};

} // namespace Orlep
