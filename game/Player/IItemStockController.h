#pragma once

#include "engine/Core/Time.h"
#include "game/Data/ItemStockData.h"
#include "game/Data/LogIds.h"
#include "game/Data/MasterData.h"

#include <limits>

namespace Orlep {

/// The player's puzzle items. Spending is logged here; granting is logged by whoever grants.
class IItemStockController {
public:
    /// What Use answers for an item that is unlimited just now.
    static constexpr int s_Unlimited = std::numeric_limits<int>::max();

    virtual ~IItemStockController() = default;

    virtual ItemStockData itemStockData() const = 0;
    /// Leaves the streak items and the extra-moves period alone, as they are not saved with the stock.
    virtual void Load(const ItemStockData& data) = 0;

    // The seven items go by their ids, ItemHammer to ItemRainbow. Any other id raises std::invalid_argument.
    virtual int Count(LogItemId item) const = 0;
    /// Returns the new count.
    virtual int Add(LogItemId item, int add) = 0;
    /// Returns the count left, or s_Unlimited, or the shortfall as a negative number. Only the first changes anything.
    virtual int Use(LogItemId item, int use) = 0;
    /// Never true of the four board items.
    virtual bool IsInfinite(LogItemId item) const = 0;
    /// Extends a support item's unlimited period, from now if it is over, and returns the new end.
    virtual Engine::LocalTime AddInfiniteTime(LogItemId item, Engine::TimeSpan span) = 0;

    /// What the streak places on the next board.
    virtual StreakMasterData& streakItems() = 0;
    void SetStreakItem(const StreakMasterData& row) { streakItems() = row; }

    /// The period of three extra moves, which the stage dialogs copy in from the shop's record.
    virtual bool isEnableMove3() const = 0;
    virtual Engine::LocalTime move3Limit() const = 0;
    virtual void SetMove3Time(Engine::LocalTime limit) = 0;

    // For the debug menu: all three support counts, and all four board counts.
    virtual void SetSupportItem(int count) = 0;
    virtual void SetActiveItem(int count) = 0;

    int activeHammer() const { return Count(LogItemId::ItemHammer); }
    int activeArrow() const { return Count(LogItemId::ItemBowandarrow); }
    int activeHanabi() const { return Count(LogItemId::ItemFireworks); }
    int activeShuffle() const { return Count(LogItemId::ItemShuffle); }
    int supportRocket() const { return Count(LogItemId::ItemRocket); }
    int supportBomb() const { return Count(LogItemId::ItemBomb); }
    int supportRainbow() const { return Count(LogItemId::ItemRainbow); }

    int AddActiveHammer(int add) { return Add(LogItemId::ItemHammer, add); }
    int AddActiveArrow(int add) { return Add(LogItemId::ItemBowandarrow, add); }
    int AddActiveHanabi(int add) { return Add(LogItemId::ItemFireworks, add); }
    int AddActiveShuffle(int add) { return Add(LogItemId::ItemShuffle, add); }
    int AddSupportRocket(int add) { return Add(LogItemId::ItemRocket, add); }
    int AddSupportBomb(int add) { return Add(LogItemId::ItemBomb, add); }
    int AddSupportRainbow(int add) { return Add(LogItemId::ItemRainbow, add); }

    int UseActiveHammer(int use) { return Use(LogItemId::ItemHammer, use); }
    int UseActiveArrow(int use) { return Use(LogItemId::ItemBowandarrow, use); }
    int UseActiveHanabi(int use) { return Use(LogItemId::ItemFireworks, use); }
    int UseActiveShuffle(int use) { return Use(LogItemId::ItemShuffle, use); }
    int UseSupportRocket(int use) { return Use(LogItemId::ItemRocket, use); }
    int UseSupportBomb(int use) { return Use(LogItemId::ItemBomb, use); }
    int UseSupportRainbow(int use) { return Use(LogItemId::ItemRainbow, use); }

    bool isEnableInfiniteRocket() const { return IsInfinite(LogItemId::ItemRocket); }
    bool isEnableInfiniteBomb() const { return IsInfinite(LogItemId::ItemBomb); }
    bool isEnableInfiniteRainbow() const { return IsInfinite(LogItemId::ItemRainbow); }

    auto AddInfiniteRocketTime(Engine::TimeSpan span) { return AddInfiniteTime(LogItemId::ItemRocket, span); }
    auto AddInfiniteBombTime(Engine::TimeSpan span) { return AddInfiniteTime(LogItemId::ItemBomb, span); }
    auto AddInfiniteRainbowTime(Engine::TimeSpan span) { return AddInfiniteTime(LogItemId::ItemRainbow, span); }

    int streakRocket() { return streakItems().rocket; }
    int streakMissile() { return streakItems().missile; }
    int streakBomb() { return streakItems().bomb; }
    int streakRainbow() { return streakItems().rainbow; }
};

} // namespace Orlep
