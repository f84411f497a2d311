#pragma once

#include <memory>

namespace Orlep::Puzzle {

class PuzzleData;

/// The suspend file, through which a stage in play survives the app being closed. No operation raises an error for
/// a file that cannot be read or written: it logs the reason instead.
class IPuzzleSaveDataManager {
public:
    virtual ~IPuzzleSaveDataManager() = default;

    /// False when the write failed: it leaves the earlier file as it was.
    virtual bool Save(const PuzzleData& puzzleData) = 0;
    /// Null when there is no file or it cannot be read. The pieces are not yet initialised or linked.
    virtual std::unique_ptr<PuzzleData> Load() = 0;
    /// A file that cannot be deleted is renamed, with the time in its name, so that it cannot come back.
    virtual void Clear() = 0;
    virtual bool Exists() = 0;

    /// A change that the disk refuses a frame or more after it was asked for takes those asked for after it with it.
    /// The board that the player's save pays for must reach the disk before that save, and the file may go only after
    /// the save that ends its stage: the player's save therefore asks again for the last board before itself, if the
    /// disk lost it, and for a lost deletion after itself. The board asked for again is the stage as it stands: one
    /// that was refused at once since takes the lost one's place. RewriteLostBoard is false when the write fails at
    /// once. A file whose changes are made at once loses none.
    virtual bool RewriteLostBoard() { return true; }
    virtual void RedoLostDeletion() {}
};

} // namespace Orlep::Puzzle
