/*
 * Declares the collection book's manager, which joins a fixed table of entries with the player's
 * owned and viewed ids. Whether an entry is new is worked out on each request and never stored, so
 * it cannot drift from the two sets.
 */
#pragma once

#include "game/Data/LogIds.h"
#include "game/Player/ICollectionManager.h"

namespace Orlep {

class ILogDataManager;

class CollectionManager : public ICollectionManager {
public:
    CollectionManager(const MasterTable<CollectionMasterData>& masters, ILogDataManager& actionLog)
        : m_Masters(masters), m_ActionLog(actionLog) {}

    int selectId() const override { return m_SelectId; }
    // The id is not checked against the table.
    void SetSelectId(int id) override { m_SelectId = id; }

    const CollectionStateData& collectionStateData() const override { return m_State; }
    const MasterTable<CollectionMasterData>& masterDatas() const override { return m_Masters; }
    Engine::Stream<bool> onChangeState() override { return m_OnChangeState; }

    bool isViewedComplete() const override { return m_IsViewedComplete; }
    void SetViewedComplete(bool isViewed) override { m_IsViewedComplete = isViewed; }

    // Replaces both sets and the celebration mark without logging or publishing, so views must
    // read the state themselves after a load.
    void Load(const CollectionStateData& state, bool isViewedComplete) override;

    std::vector<CollectionData> GetList() const override;
    std::optional<CollectionData> GetDetail(int id) const override;

    void AddOwnedId(int id) override;
    void RemoveOwnedId(int id) override;
    void AddViewedId(int id) override;

    bool IsOwned(int id) const override { return m_State.ownedIds.contains(id); }
    bool IsNew(int id) const override { return IsOwned(id) && !m_State.viewedIds.contains(id); }
    bool HasNew(CollectionCategory category) const override;
    bool IsCompleted() const override;

    void SetAll(bool isOwned) override;
    int SelectOldestUnviewed() override;

private:
    // Throws for an unknown id, where GetDetail answers with nullopt.
    const CollectionMasterData& RowOf(int id) const;
    // The two flags are a snapshot and do not follow later changes.
    CollectionData EntryOf(const CollectionMasterData& row) const { return {row, IsOwned(row.id), IsNew(row.id)}; }
    std::set<int>& FlaggedIds(LogCollectionType flag);
    void SetFlag(LogCollectionType flag, const CollectionMasterData& row, bool isSet);
    void ClearFlags(LogCollectionType flag);

    // The table and the log are borrowed and must outlive the manager.
    const MasterTable<CollectionMasterData>& m_Masters;
    ILogDataManager& m_ActionLog;
    CollectionStateData m_State;
    // SelectOldestUnviewed sets this to -1 when no letter is new.
    int m_SelectId = 0;
    bool m_IsViewedComplete = false;
    Engine::Subject<bool> m_OnChangeState;
};

} // namespace Orlep
