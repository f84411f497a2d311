#pragma once

#include "tools/StageMaps/StageFolder.h"

#include <limits>

namespace Orlep::Stages {

/// What the command line of orlep-stages says.
struct Options {
    Bake::Path source = ".";
    int from = 1;
    int to = std::numeric_limits<int>::max();
    int plays = 200;
    std::uint64_t seed = 1;
    /// None means one for each core.
    unsigned threads = 0;

    Bake::Path baked;
    Bake::Path out = "build/sheets";
    /// What `play` printed, for the plot.
    Bake::Path results;

    Bake::Path stageFolder() const { return source / "assets/stages"; }
    bool Selects(int stageId) const { return stageId >= from && stageId <= to; }
    std::vector<StageSource> SelectedStages() const;
    /// Calls `work` for 0 to `count` - 1 on all threads, and shows the progress on standard error.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) const;
};

// The commands, as docs/stages.md describes them. Each returns whether all went well.

bool Check(const Options& options);
bool Play(const Options& options);
bool Tune(const Options& options);
bool WriteTables(const Options& options);
bool Generate(const Options& options);
bool DrawSheets(const Options& options);

} // namespace Orlep::Stages
