/*
 * Keeps the item record, the streak items and the end of the Move3 period, and judges every time
 * limit against the clock that it is given. Subclasses supply the first record and decide in
 * OnSpent what follows a spend.
 */
#pragma once

#include "game/Player/IItemStockController.h"

namespace Orlep {

/// The counting of items that the game's controller and the stage editor's stand-in have in common.
class ItemStock : public IItemStockController {
public:
    ItemStockData itemStockData() const override { return m_Data; }
    // Replaces the item record alone: the streak items and the Move3 limit stay as they were.
    void Load(const ItemStockData& data) override { m_Data = data; }

    int Count(LogItemId item) const override;
    int Add(LogItemId item, int add) override;
    int Use(LogItemId item, int use) override;
    bool IsInfinite(LogItemId item) const override;
    Engine::LocalTime AddInfiniteTime(LogItemId item, Engine::TimeSpan span) override;

    StreakMasterData& streakItems() override { return m_StreakItems; }

    bool isEnableMove3() const override { return m_Clock.Now() < m_Move3Limit; }
    Engine::LocalTime move3Limit() const override { return m_Move3Limit; }
    void SetMove3Time(Engine::LocalTime limit) override { m_Move3Limit = limit; }

    void SetSupportItem(int count) override;
    void SetActiveItem(int count) override;

protected:
    ItemStock(const Engine::IClock& clock, const ItemStockData& data) : m_Clock(clock), m_Data(data) {}

    /// Called when the stock has really fallen.
    virtual void OnSpent(LogItemId item, int amount, int countLeft) = 0;

private:
    // Held by reference, so the clock must outlive the stock.
    const Engine::IClock& m_Clock;
    ItemStockData m_Data;
    StreakMasterData m_StreakItems;
    Engine::LocalTime m_Move3Limit;
};

} // namespace Orlep
