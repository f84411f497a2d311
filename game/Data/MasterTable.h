#pragma once

#include "game/Data/MasterData.h"

#include <algorithm>
#include <vector>

namespace Engine {
class IAssets;
}

namespace Orlep {

/// The rows of one authored table, in authored order. Services receive it as `const MasterTable<Row>&`.
template <typename Row>
class MasterTable {
public:
    MasterTable() = default;
    explicit MasterTable(std::vector<Row> rows) : m_DataList(std::move(rows)) {}

    /// Reads the row type's file in master/. A malformed row raises an AssetError that names the file and the field.
    static MasterTable Load(const Engine::IAssets& assets);

    const std::vector<Row>& dataList() const { return m_DataList; }
    auto begin() const { return m_DataList.begin(); }
    auto end() const { return m_DataList.end(); }
    std::size_t size() const { return m_DataList.size(); }

    /// The first row that passes the test, or null.
    const Row* FindIf(auto test) const {
        const auto found = std::ranges::find_if(m_DataList, test);
        return found == m_DataList.end() ? nullptr : &*found;
    }

    /// The first row whose field has that value, or null: `stages.Find(&StageSummaryMasterData::stageNum, 7)`.
    template <typename Value>
    const Row* Find(Value Row::* field, const Value& value) const {
        return FindIf([&](const Row& row) { return row.*field == value; });
    }

private:
    std::vector<Row> m_DataList;
};

/// The row of that streak step, else of the highest step below it, else a row of zeros.
StreakMasterData SelectStreak(const MasterTable<StreakMasterData>& streaks, int streakNum);

} // namespace Orlep
