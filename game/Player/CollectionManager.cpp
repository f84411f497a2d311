/*
 * Tracks which collection entries are owned and which have been viewed, as two sets of ids. The
 * single changes look up the table row, pass through SetFlag, which updates the set and logs it,
 * and then publish whether anything is new. Queries derive their answers from the two sets and the
 * table.
 */
#include "game/Player/CollectionManager.h"

#include "engine/Core/Format.h"
#include "game/Server/ILogDataManager.h"

#include <stdexcept>
#include <utility>

namespace Orlep {

void CollectionManager::Load(const CollectionStateData& state, bool isViewedComplete) {
    m_State = state;
    m_IsViewedComplete = isViewedComplete;
}

std::vector<CollectionData> CollectionManager::GetList() const {
    std::vector<CollectionData> entries;
    entries.reserve(m_Masters.size());
    for (const CollectionMasterData& row : m_Masters) entries.push_back(EntryOf(row));
    return entries;
}

std::optional<CollectionData> CollectionManager::GetDetail(int id) const {
    const CollectionMasterData* row = m_Masters.Find(&CollectionMasterData::id, id);
    if (!row) return std::nullopt;
    return EntryOf(*row);
}

void CollectionManager::AddOwnedId(int id) {
    SetFlag(LogCollectionType::Get, RowOf(id), true);
    // Published after the sets have changed, so that IsNewAny and listeners who query the manager
    // see the new state.
    m_OnChangeState.Publish(IsNewAny());
}

void CollectionManager::RemoveOwnedId(int id) {
    // The lookup throws for an unknown id before anything has been changed.
    const CollectionMasterData& row = RowOf(id);
    SetFlag(LogCollectionType::Get, row, false);
    // The viewed mark goes as well, otherwise the entry would not be new when it is obtained
    // again.
    SetFlag(LogCollectionType::View, row, false);
    // The book now lacks an entry, so completing it again counts as not yet celebrated.
    m_IsViewedComplete = false;
    m_OnChangeState.Publish(IsNewAny());
}

void CollectionManager::AddViewedId(int id) {
    SetFlag(LogCollectionType::View, RowOf(id), true);
    m_OnChangeState.Publish(IsNewAny());
}

bool CollectionManager::HasNew(CollectionCategory category) const {
    return std::ranges::any_of(m_Masters, [&](const auto& row) { return row.category == category && IsNew(row.id); });
}

bool CollectionManager::IsCompleted() const {
    // An empty table counts as completed.
    return std::ranges::all_of(m_Masters, [this](const auto& row) { return IsOwned(row.id); });
}

void CollectionManager::SetAll(bool isOwned) {
    if (isOwned) {
        // Viewed marks are left alone, so entries that were not viewed before become new.
        for (const CollectionMasterData& row : m_Masters) SetFlag(LogCollectionType::Get, row, true);
    } else {
        ClearFlags(LogCollectionType::Get);
        ClearFlags(LogCollectionType::View);
    }
}

int CollectionManager::SelectOldestUnviewed() {
    std::optional<int> oldest;
    for (const CollectionMasterData& row : m_Masters) {
        if (row.category == CollectionCategory::Letter && IsNew(row.id))
            oldest = std::min(oldest.value_or(row.id), row.id);
    }
    m_SelectId = oldest.value_or(-1);
    return m_SelectId;
}

const CollectionMasterData& CollectionManager::RowOf(int id) const {
    const CollectionMasterData* row = m_Masters.Find(&CollectionMasterData::id, id);
    if (!row) throw std::out_of_range(Engine::Format("マスタにないIDが指定されました:{0}", id));
    return *row;
}

// Any flag other than Get leads to the viewed ids.
std::set<int>& CollectionManager::FlaggedIds(LogCollectionType flag) {
    return flag == LogCollectionType::Get ? m_State.ownedIds : m_State.viewedIds;
}

void CollectionManager::SetFlag(LogCollectionType flag, const CollectionMasterData& row, bool isSet) {
    if (isSet)
        FlaggedIds(flag).insert(row.id);
    else
        FlaggedIds(flag).erase(row.id);
    // The log takes the row's server id, while the sets hold the table id. It is written even if
    // the flag already had this value.
    m_ActionLog.AppendCollection(flag, row.serverId, isSet ? 1 : 0, LogAction::Init);
}

void CollectionManager::ClearFlags(LogCollectionType flag) {
    // The set is moved out and the member left empty before the loop. SetFlag erases from the
    // member, which would otherwise invalidate the iteration. Ids without a table row are dropped
    // without a log entry.
    for (const int id : std::exchange(FlaggedIds(flag), {})) {
        if (const CollectionMasterData* row = m_Masters.Find(&CollectionMasterData::id, id)) SetFlag(flag, *row, false);
    }
}

} // namespace Orlep
