/*
 * Bakes a folder of stages into compact JSON, one output for each stage, and then clears out stale
 * results. Any exception ends the run with a message and exit code 1.
 */
#include "game/Puzzle/Stage/PuzzleJson.h"
#include "game/Puzzle/Stage/PuzzleRepository.h"
#include "tools/Bake/Output.h"
#include "tools/StageMaps/StageFolder.h"

#include <cstdio>

namespace {

using namespace Orlep;

void BakeStages(const Bake::Path& folder, const Bake::Path& baked) {
    const std::vector<Stages::StageSource> sources = Stages::ReadStageFolder(folder);
    Bake::Output output(baked);
    // Maps are built inside the parallel body, so Load must not change state shared between
    // stages.
    Bake::ForEachInParallel(sources.size(), [&](std::size_t i) {
        output.Put(Puzzle::StageAddress(sources[i].id), WriteStage(sources[i].Load(), Puzzle::JsonStyle::Compact));
    });
    // Stage 0 serves only to find the folder of the stage addresses.
    output.RemoveStale(Bake::Path(Puzzle::StageAddress(0)).parent_path());
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw Bake::Error("usage: orlep-bake-stages STAGE_FOLDER BAKED_FOLDER");
        BakeStages(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orlep-bake-stages: %s\n", error.what());
        return 1;
    }
}
