/*
 * Draws bundle names by weight from one offer master. `Lottery` sorts the rows into eligible and
 * default ones, draws from the first group through `DrawRow`, and fills the remaining places from
 * the second.
 */
#include "game/Economy/LotteryMasterManager.h"

#include "engine/Core/Random.h"
#include "game/Data/PlayerData.h"
#include "game/Economy/BundleStock.h"
#include "game/Economy/IBundleDataRepository.h"
#include "game/Economy/LogBundleUtility.h"
#include "game/Server/ApiUtility.h"

namespace Orlep {
namespace {

using Rows = std::vector<const LotteryBundleData*>;

bool Contains(std::span<const std::string> names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// The lot never reaches the total, so the last row has one chance fewer than its weight.
Rows::const_iterator DrawRow(const Rows& rows, Engine::Random& random) {
    int total = 0;
    // The sum saturates because large weights could overflow an `int`.
    for (const LotteryBundleData* row : rows) total = AddSaturated(total, row->weight);

    auto drawn = rows.begin();
    // With weights 2, 3 and 5, a lot of 4 passes the first row, becomes 2 and stops at the second.
    // The rows must not be empty and their weights must be at least 1, which `IsEligible` and the
    // caller's checks ensure.
    for (int lot = random.Range(1, total); lot > (*drawn)->weight; ++drawn) lot -= (*drawn)->weight;
    return drawn;
}

} // namespace

std::vector<std::string> LotteryMasterManager::Lottery(size_t count, Engine::LocalTime now, bool allowDuplicate,
                                                       std::span<const std::string> excluded) {
    Rows eligible;
    std::vector<std::string> defaults;
    for (const LotteryBundleData& row : m_Master.bundles) {
        // Comes first, so an excluded row cannot return as a default, and its name and times are
        // not examined.
        if (Contains(excluded, row.bundleId)) continue;
        if (row.defaultFlag != 0) defaults.push_back(row.bundleId);
        if (IsEligible(row, now)) eligible.push_back(&row);
    }
    // `count` does not limit this result.
    if (eligible.empty()) return defaults;

    Engine::Random random = m_Deps.random.Fork();
    std::vector<std::string> names;
    while (names.size() < count && !eligible.empty()) {
        const auto drawn = DrawRow(eligible, random);
        names.push_back((*drawn)->bundleId);
        // Without duplicates a drawn row leaves the pool, so the loop may run out of rows before
        // it reaches `count`.
        if (!allowDuplicate) eligible.erase(drawn);
    }
    // With `count` 3, A drawn and defaults A, B, C and D, the result is A, B, C.
    for (const std::string& name : defaults) {
        if (names.size() < count && !Contains(names, name)) names.push_back(name);
    }
    return names;
}

bool LotteryMasterManager::IsEligible(const LotteryBundleData& row, Engine::LocalTime now) const {
    // A row without weight or stock is dropped before its times are converted, so bad times there
    // raise nothing.
    if (row.weight < 1 || !HasStock(row)) return false;
    const Engine::LocalTime start = ApiUtility::ToClientDateTime(m_Deps.clock, row.startAt);
    const Engine::LocalTime end = ApiUtility::ToClientDateTime(m_Deps.clock, row.endAt);
    return start <= now && now <= end;
}

bool LotteryMasterManager::HasStock(const LotteryBundleData& row) const {
    // Generic because store and coin bundles have different id types.
    const auto isInStock = [this](auto id) {
        const auto* bundle = m_Deps.bundles.Find(id);
        return bundle && IsInStock(m_Deps.shop, *bundle);
    };
    if (row.storeBundleFlag == 1) return isInStock(LogBundleUtility::GetStoreClientId(row.bundleId));
    if (row.storeBundleFlag == 0) return isInStock(LogBundleUtility::GetClientId(row.bundleId));
    return true;
}

} // namespace Orlep
