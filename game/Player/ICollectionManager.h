#pragma once

#include "engine/Core/Stream.h"
#include "game/Data/CollectionData.h"
#include "game/Data/CollectionStateData.h"
#include "game/Data/MasterTable.h"

#include <optional>
#include <vector>

namespace Orlep {

/// The collection book's state. An entry is new while it is owned but has not been looked at. Every change is logged.
class ICollectionManager {
public:
    virtual ~ICollectionManager() = default;

    /// The entry that the detail dialog shows.
    virtual int selectId() const = 0;
    virtual void SetSelectId(int id) = 0;

    virtual const CollectionStateData& collectionStateData() const = 0;
    virtual const MasterTable<CollectionMasterData>& masterDatas() const = 0;
    /// After each single addition or removal: whether any entry is new.
    virtual Engine::Stream<bool> onChangeState() = 0;

    /// Whether the completed book has been celebrated.
    virtual bool isViewedComplete() const = 0;
    virtual void SetViewedComplete(bool isViewed) = 0;

    virtual void Load(const CollectionStateData& state, bool isViewedComplete) = 0;

    /// Every entry, in the table's order.
    virtual std::vector<CollectionData> GetList() const = 0;
    virtual std::optional<CollectionData> GetDetail(int id) const = 0;

    // An id that is not in the table raises std::out_of_range.
    virtual void AddOwnedId(int id) = 0;
    virtual void RemoveOwnedId(int id) = 0;
    virtual void AddViewedId(int id) = 0;

    virtual bool IsOwned(int id) const = 0;
    virtual bool IsNew(int id) const = 0;
    virtual bool HasNew(CollectionCategory category) const = 0;
    bool IsNewCustomer() const { return HasNew(CollectionCategory::Customer); }
    bool IsNewGacha() const { return HasNew(CollectionCategory::Gacha); }
    bool IsNewLetter() const { return HasNew(CollectionCategory::Letter); }
    bool IsNewAny() const { return IsNewCustomer() || IsNewGacha() || IsNewLetter(); }
    virtual bool IsCompleted() const = 0;

    /// For the debug menu: fills or empties the book.
    virtual void SetAll(bool isOwned) = 0;
    /// Selects and returns the new letter with the smallest id, or -1.
    virtual int SelectOldestUnviewed() = 0;
};

} // namespace Orlep
