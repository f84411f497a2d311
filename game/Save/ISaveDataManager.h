#pragma once

#include "engine/Core/Stream.h"
#include "game/Data/LogData.h"
#include "game/Data/ServerData.h"
#include "game/Data/UserDataDelivery.h"

#include <memory>
#include <optional>

namespace Orlep {

/// Moves the player's state between the save file and a scene's controllers. A write that fails is logged and shown
/// to the player in the confirm dialog; it never raises an error.
class ISaveDataManager {
public:
    virtual ~ISaveDataManager() = default;

    /// True when the file was written. Refused until Load has run.
    virtual bool Save() = 0;
    /// Whether the file lacks what a write failed to make, at once or on its way to the disk, that no write has made
    /// since.
    virtual bool isBehind() const = 0;
    virtual void Load() = 0;

    /// Writes a new game that keeps this identity and this log, and deletes the suspended stage. True when written.
    virtual bool Reset(std::shared_ptr<ServerData> serverData, LogData logData) = 0;

    /// From now on Save writes this copy instead of the scene's state. Passing nothing takes it back.
    virtual void SetServerSaveData(std::optional<UserDataDelivery> serverSaveData) = 0;

    /// Published just before Save builds its record. Whoever has taken a payment and not yet granted what it bought
    /// must grant it now, or the file would hold the cost without the gain.
    virtual Engine::Stream<> onBeforeSave() = 0;
};

} // namespace Orlep
