#pragma once

#include "engine/Core/Time.h"
#include "game/Economy/LotteryMasterData.h"

#include <span>

namespace Engine {
class Random;
}

namespace Orlep {

class IBundleDataRepository;
class IShopUserDataController;

/// One offer master and its weighted draw. Until a master is loaded its numbers are 0 and it draws nothing.
class LotteryMasterManager {
public:
    struct Deps {
        const Engine::IClock& clock;
        Engine::Random& random;
        const IShopUserDataController& shop;
        const IBundleDataRepository& bundles;
    };

    LotteryMasterManager(std::string key, Deps deps) : m_Key(std::move(key)), m_Deps(deps) {}

    /// Its key in the title data.
    const std::string& key() const { return m_Key; }

    /// Raises `Engine::JsonError`, and then keeps the earlier master.
    void Load(std::string_view json) { m_Master = LotteryMasterData::Parse(json); }

    /// Draws server names among the rows that are in stock and in their time window, and tops them up with default
    /// rows. With no such row it gives all the default rows. A bad name or time raises `std::invalid_argument`.
    std::vector<std::string> Lottery(size_t count, Engine::LocalTime now, bool allowDuplicate,
                                     std::span<const std::string> excluded = {});

    std::chrono::seconds cycle() const { return std::chrono::seconds(m_Master.cycle); }
    std::chrono::seconds span() const { return std::chrono::seconds(m_Master.span); }
    std::chrono::seconds salesSeconds() const { return std::chrono::seconds(m_Master.salesSeconds); }
    int viewMax() const { return m_Master.viewMax; }

private:
    bool IsEligible(const LotteryBundleData& row, Engine::LocalTime now) const;
    bool HasStock(const LotteryBundleData& row) const;

    std::string m_Key;
    Deps m_Deps;
    LotteryMasterData m_Master;
};

} // namespace Orlep
