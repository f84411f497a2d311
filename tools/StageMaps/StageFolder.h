#pragma once

#include "tools/Bake/System.h"
#include "tools/StageMaps/StageMap.h"

#include <optional>

namespace Orlep::Stages {

/// Where one stage comes from.
struct StageSource {
    int id = 0;
    Bake::Path file;
    /// None for a file that the stage editor saved.
    std::optional<StageMap> map;

    /// An error names the file and the stage.
    Puzzle::StageData Load() const;
    std::string Name() const;
};

/// Every stage below the folder, by rising id: the maps of each ".txt" file, and each "NNNNNN.json" of the stage
/// editor, which stands in for a map with its id. Two maps with one id are an error.
std::vector<StageSource> ReadStageFolder(const Bake::Path& folder);

/// Puts the map into the file, in place of the one with its id if there is one.
void StoreMap(const Bake::Path& file, const StageMap& map);

} // namespace Orlep::Stages
