#pragma once

#include "game/Economy/BundleData.h"

#include <algorithm>

namespace Orlep {

/// The catalogue of everything that the game sells or gives away.
class IBundleDataRepository {
public:
    virtual ~IBundleDataRepository() = default;

    virtual const std::vector<LogBundleData>& bundleDataList() const = 0;
    virtual const std::vector<LogStoreBundleData>& storeBundleDataList() const = 0;

    /// Null for an id that the catalogue lacks.
    const LogBundleData* Find(LogBundleId id) const {
        const auto found = std::ranges::find(bundleDataList(), id, &LogBundleData::logBundleId);
        return found == bundleDataList().end() ? nullptr : &*found;
    }

    const LogStoreBundleData* Find(LogStoreBundleId id) const {
        const auto found = std::ranges::find(storeBundleDataList(), id, &LogStoreBundleData::logStoreBundleId);
        return found == storeBundleDataList().end() ? nullptr : &*found;
    }
};

} // namespace Orlep
