#pragma once

#include "game/Data/SaveData.h"

#include <memory>

namespace Orlep {

/// What went wrong when the files were last read.
enum class SaveFileTrouble {
    None,
    /// A file that could not be read was renamed with the time in its name, and is never written again.
    SetAside,
    /// The file is of a newer version of the game. It stays as it is, and nothing is saved over it.
    Newer,
};

/// The save file with its backup, and the record that was last read or written. No file is ever destroyed: one that
/// cannot be read is set aside before anything replaces it.
class ISaveDataAccessor {
public:
    virtual ~ISaveDataAccessor() = default;

    /// False when the disk is nearly full or the file is of a newer version; any other failure raises
    /// Engine::FileError. Either way the earlier record can still be loaded, and stays the cached one.
    virtual bool Save(const SaveData& saveData) = 0;

    /// The cached record, else that of the file, else that of the backup, else null.
    virtual std::shared_ptr<const SaveData> Load(bool forceLoad) = 0;

    /// What the last load from the files found wrong.
    virtual SaveFileTrouble trouble() const = 0;

    /// Lets later loads in this process find a record that could not be written.
    virtual void Cache(const SaveData& saveData) = 0;

    /// Whether a save file or a backup exists, readable or not.
    virtual bool HasFile() const = 0;
};

} // namespace Orlep
