#pragma once

#include "game/Player/IGameInformationController.h"
#include "game/Screens/CandyStore/Information/CommonTextData.h"
#include "game/Screens/Common/Presenters.h"

#include <deque>

namespace Orlep {

class GameInformationObjectManager;

/// Holds announcements back or passes them on to the ticker, which it creates for the first one.
class GameInformationController final : public IGameInformationController {
public:
    explicit GameInformationController(IViewLoader& loader) : m_Loader(loader) {}

    void PlayCommonText(const std::string& localizeEntry, int num) override;
    void QueueCommonText(const std::string& localizeEntry, int num) override;
    void PlayQueuedCommonText() override;
    Task<> PlayAllQueuedCommonTextAsync() override;
    void Clear() override;

private:
    void Display(CommonTextData data);

    IViewLoader& m_Loader;
    std::deque<CommonTextData> m_Held;
    Handle<GameInformationObjectManager> m_ObjectManager;
};

} // namespace Orlep
