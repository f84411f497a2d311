#pragma once

#include "game/Server/IPresentDataRepository.h"

namespace Orlep {

class IPresentDataManager {
public:
    virtual ~IPresentDataManager() = default;

    /// Grants the present, unless it was received before or lies outside its time window.
    /// One with an unreadable time is logged and skipped, so that it can still arrive once it has been corrected.
    virtual void AddPresent(const PresentData& present, LogPresentType type) = 0;
};

} // namespace Orlep
