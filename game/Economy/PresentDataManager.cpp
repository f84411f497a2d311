/*
 * Gives the player a present's items, once per present and only within its time window.
 * `AddPresent` checks the received ids and the window, grants each item through the purchase
 * manager, and then records the present in the log and with the server.
 */
#include "game/Economy/PresentDataManager.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "game/Data/ServerData.h"
#include "game/Economy/IBundlePurchaseManager.h"
#include "game/Server/ApiUtility.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/IServerController.h"

namespace Orlep {

using Engine::LocalTime;

void PresentDataManager::AddPresent(const PresentData& present, LogPresentType type) {
    const LocalTime now = m_Deps.clock.Now();
    if (WasReceived(present.id, type) || !IsOpen(present, now)) return;

    // All items share one `now`, the same time that the window was checked against.
    for (const PresentItemData& item : present.items) Grant(item, now);
    m_Deps.actionLog.AppendPresentId(type, present.id, LogAction::Present);
    m_Deps.server.AddPresentReceivedId(present.id, type);
}

bool PresentDataManager::WasReceived(int presentId, LogPresentType type) const {
    const ServerData& data = *m_Deps.server.serverData();
    // The two kinds keep separate id lists, so having received present 7 for all players does not
    // block the player's own present 7.
    const auto& ids = type == LogPresentType::All ? data.allPresentReceivedIds : data.userPresentReceivedIds;
    return std::ranges::find(ids, presentId) != ids.end();
}

bool PresentDataManager::IsOpen(const PresentData& present, LocalTime now) const {
    const auto timeOr = [this](const std::string& text, LocalTime fallback) {
        // An empty text leaves that side of the window at its wide default.
        return text.empty() ? fallback : ApiUtility::ToClientDateTime(m_Deps.clock, text);
    };
    try {
        const LocalTime start = timeOr(present.startAt, LocalTime(2025, 1, 1));
        const LocalTime end = timeOr(present.endAt, LocalTime(9999, 12, 31));
        return start <= now && now <= end;
    } catch (const std::invalid_argument& error) {
        // A skipped present is not recorded as received, so it can still be given once its times
        // can be read.
        m_Deps.log.Warning(Engine::Format("Present {0} is skipped: {1}", present.id, error.what()));
        return false;
    }
}

void PresentDataManager::Grant(const PresentItemData& item, LocalTime now) {
    const auto [before, after] = m_Deps.purchases.AddItem({item.itemId, item.amount, item.duration}, now);
    // Nothing was added, so nothing is logged.
    if (after == before) return;
    // An item without an amount is logged by its duration: amount 0 with duration 3600 gives 3600.
    m_Deps.actionLog.AppendGetItem(item.itemId, item.amount < 1 ? item.duration : item.amount, after,
                                   LogAction::Present);
}

} // namespace Orlep
