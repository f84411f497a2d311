#pragma once

#include "engine/Core/Time.h"
#include "game/Data/Season.h"

namespace Orlep {

/// The store's season, which is due to move on half an hour after its last change.
class ISeasonManager {
public:
    virtual ~ISeasonManager() = default;

    virtual Season current() const = 0;
    /// The half hour counts from the save's time.
    virtual void Load(Season season, Engine::LocalTime saveTime) = 0;
    /// Moves on by one season if that is due, however long ago, and tells whether it did.
    virtual bool CheckChangeSeason() = 0;
    /// Makes a change due in so many seconds: to that season, or with Empty to the next one.
    virtual void ForceChangeSeason(Season season, int seconds) = 0;
};

} // namespace Orlep
