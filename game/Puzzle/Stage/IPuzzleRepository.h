#pragma once

#include "engine/Core/Task.h"

#include <memory>

namespace Orlep {
class PuzzlePlayData;
}

namespace Orlep::Puzzle {

class StageData;

/// Holds the stage that is about to be played.
class IPuzzleRepository {
public:
    virtual ~IPuzzleRepository() = default;

    /// Reads the stage file of the play. When it is missing or malformed, the task fails and the held stage stays.
    virtual Engine::Task<> Load(const PuzzlePlayData& playData) = 0;
    /// Null before the first Load or Set.
    virtual std::shared_ptr<const StageData> Get() const = 0;
    /// Null makes the next play read its own file.
    virtual void Set(std::shared_ptr<const StageData> stage) = 0;
};

} // namespace Orlep::Puzzle
