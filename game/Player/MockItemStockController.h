#pragma once

#include "game/Player/ItemStock.h"

namespace Orlep {

/// The stock of the stage editor's test play: the board items never run out, and nothing is loaded or logged.
class MockItemStockController : public ItemStock {
public:
    static constexpr int s_ITEM_NUM = 12;

    explicit MockItemStockController(const Engine::IClock& clock) : ItemStock(clock, {}) {}

    void Load(const ItemStockData& /*data*/) override {}

    int Count(LogItemId item) const override {
        const bool isBoardItem = item >= LogItemId::ItemHammer && item <= LogItemId::ItemShuffle;
        return isBoardItem ? s_ITEM_NUM : ItemStock::Count(item);
    }

private:
    void OnSpent(LogItemId /*item*/, int /*amount*/, int /*countLeft*/) override {}
};

} // namespace Orlep
