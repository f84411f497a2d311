#pragma once

#include "game/Data/SaveData.h"

#include <memory>

namespace Orlep {

/// The save file with its backup, and the record that was last read or written.
class ISaveDataAccessor {
public:
    virtual ~ISaveDataAccessor() = default;

    /// False when the disk is nearly full; any other failure raises Engine::FileError. Either way the earlier record
    /// can still be loaded, and stays the cached one.
    virtual bool Save(const SaveData& saveData) = 0;

    /// The cached record, else that of the file, else that of the backup, else null.
    virtual std::shared_ptr<const SaveData> Load(bool forceLoad) = 0;

    /// Lets later loads in this process find a record that could not be written.
    virtual void Cache(const SaveData& saveData) = 0;

    /// Whether a save file or a backup exists, readable or not.
    virtual bool HasFile() const = 0;
};

} // namespace Orlep
