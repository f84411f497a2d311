/*
 * Starts with a new game's stock and writes the spends that OnSpent reports to the action log as
 * puzzle consumption, with the amount left.
 */
#include "game/Player/ItemStockController.h"

#include "game/Player/SaveDataUtility.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

ItemStockController::ItemStockController(const Engine::IClock& clock, ILogDataManager& actionLog)
    : ItemStock(clock, SaveDataUtility::CreateInitialItemStockData(clock)), m_ActionLog(actionLog) {}

void ItemStockController::OnSpent(LogItemId item, int amount, int countLeft) {
    m_ActionLog.AppendConsumeItem(item, amount, countLeft, LogAction::PuzzleConsume);
}

} // namespace Orlep
