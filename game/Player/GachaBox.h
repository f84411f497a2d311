#pragma once

#include "game/Data/MasterTable.h"
#include "game/Player/ICollectionManager.h"

namespace Orlep {

/// One chapter's prizes in the capsule machine, as they stand now.
struct GachaBox {
    int boxNum = 0;
    int ownedNum = 0;
    /// What a draw can give. The box's last prize is among them only when it is alone.
    std::vector<const GachaMasterData*> candidates;

    GachaBox(const MasterTable<GachaMasterData>& prizes, const ICollectionManager& collection, int chapter) {
        const GachaMasterData* last = nullptr;
        for (const GachaMasterData& prize : prizes) {
            if (prize.chapter != chapter) continue;
            ++boxNum;
            if (collection.IsOwned(prize.collectionId))
                ++ownedNum;
            else if (prize.isLast)
                last = &prize;
            else
                candidates.push_back(&prize);
        }
        if (candidates.empty() && last) candidates.push_back(last);
    }
};

} // namespace Orlep
