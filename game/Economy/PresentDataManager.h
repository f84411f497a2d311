/*
 * Declares the giver of presents, which keeps no record of its own: what was received is read from
 * the server controller's data on each call.
 */
#pragma once

#include "engine/Core/Time.h"
#include "game/Economy/IPresentDataManager.h"

namespace Engine {
class ILog;
}

namespace Orlep {

class IBundlePurchaseManager;
class ILogDataManager;
class IServerController;

class PresentDataManager : public IPresentDataManager {
public:
    struct Deps {
        Engine::ILog& log;
        const Engine::IClock& clock;
        IServerController& server;
        ILogDataManager& actionLog;
        IBundlePurchaseManager& purchases;
    };

    explicit PresentDataManager(Deps deps) : m_Deps(deps) {}

    // Does nothing for a present that was already received or is outside its window, so it may be
    // called again with the same list.
    void AddPresent(const PresentData& present, LogPresentType type) override;

private:
    bool WasReceived(int presentId, LogPresentType type) const;
    bool IsOpen(const PresentData& present, Engine::LocalTime now) const;
    void Grant(const PresentItemData& item, Engine::LocalTime now);

    Deps m_Deps;
};

} // namespace Orlep
