#pragma once

#include "game/Player/ItemStock.h"

namespace Orlep {

class ILogDataManager;

/// The player's real stock: that of a new game until a save is loaded.
class ItemStockController : public ItemStock {
public:
    ItemStockController(const Engine::IClock& clock, ILogDataManager& actionLog);

private:
    void OnSpent(LogItemId item, int amount, int countLeft) override;

    ILogDataManager& m_ActionLog;
};

} // namespace Orlep
