/*
 * Looks each item up in one table of member pointers, so that counting, adding, spending and
 * unlimited periods share the same code for seven items. Spending reads the stock through the
 * virtual Count and reports through the virtual OnSpent, which lets a subclass change both. An id
 * outside the table ends in ThrowUnexpectedItem.
 */
#include "game/Player/ItemStock.h"

#include "game/Data/LogItemName.h"
#include "game/Data/PlayerData.h"

#include <array>

namespace Orlep {

namespace {

/// Where the record keeps an item.
struct Slot {
    LogItemId item;
    int ItemStockData::* count;
    Engine::LocalTime ItemStockData::* infiniteLimit; ///< Null for an item that is never unlimited.
};

constexpr std::array<Slot, 7> Slots = {{
    {LogItemId::ItemHammer, &ItemStockData::activeHammer, nullptr},
    {LogItemId::ItemBowandarrow, &ItemStockData::activeArrow, nullptr},
    {LogItemId::ItemFireworks, &ItemStockData::activeHanabi, nullptr},
    {LogItemId::ItemShuffle, &ItemStockData::activeShuffle, nullptr},
    {LogItemId::ItemRocket, &ItemStockData::supportRocket, &ItemStockData::infiniteRocketLimit},
    {LogItemId::ItemBomb, &ItemStockData::supportBomb, &ItemStockData::infiniteBombLimit},
    {LogItemId::ItemRainbow, &ItemStockData::supportRainbow, &ItemStockData::infiniteRainbowLimit},
}};

const Slot& SlotOf(LogItemId item) {
    const auto* found = std::ranges::find(Slots, item, &Slot::item);
    if (found == Slots.end()) ThrowUnexpectedItem(item);
    return *found;
}

} // namespace

int ItemStock::Count(LogItemId item) const {
    return m_Data.*SlotOf(item).count;
}

int ItemStock::Add(LogItemId item, int add) {
    int& count = m_Data.*SlotOf(item).count;
    count = AddSaturated(count, add);
    return count;
}

int ItemStock::Use(LogItemId item, int use) {
    // An unlimited item is neither counted down nor reported through OnSpent.
    if (IsInfinite(item)) return s_Unlimited;
    // Widened before the sign changes, since the negative of the smallest int does not fit an int.
    // With 3 in stock, using 5 returns -2 and leaves the 3 in place.
    const int countLeft = AddSaturated(Count(item), -std::int64_t{use});
    if (countLeft >= 0) {
        m_Data.*SlotOf(item).count = countLeft;
        OnSpent(item, use, countLeft);
    }
    return countLeft;
}

bool ItemStock::IsInfinite(LogItemId item) const {
    const auto limit = SlotOf(item).infiniteLimit;
    return limit && m_Clock.Now() < m_Data.*limit;
}

Engine::LocalTime ItemStock::AddInfiniteTime(LogItemId item, Engine::TimeSpan span) {
    const auto limit = SlotOf(item).infiniteLimit;
    if (!limit) ThrowUnexpectedItem(item);
    // A running period grows from its end, a finished one from now: with 10 minutes left, adding
    // 30 makes 40.
    m_Data.*limit = std::max(m_Data.*limit, m_Clock.Now()) + span;
    return m_Data.*limit;
}

void ItemStock::SetSupportItem(int count) {
    m_Data.supportRocket = m_Data.supportBomb = m_Data.supportRainbow = count;
}

void ItemStock::SetActiveItem(int count) {
    m_Data.activeHammer = m_Data.activeArrow = m_Data.activeHanabi = m_Data.activeShuffle = count;
}

} // namespace Orlep
