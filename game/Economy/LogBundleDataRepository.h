#pragma once

#include "game/Economy/IBundleDataRepository.h"

namespace Orlep {

/// The catalogue that is compiled into the game.
class LogBundleDataRepository : public IBundleDataRepository {
public:
    LogBundleDataRepository();

    const std::vector<LogBundleData>& bundleDataList() const override { return m_Bundles; }
    const std::vector<LogStoreBundleData>& storeBundleDataList() const override { return m_StoreBundles; }

private:
    std::vector<LogBundleData> m_Bundles;
    std::vector<LogStoreBundleData> m_StoreBundles;
};

} // namespace Orlep
