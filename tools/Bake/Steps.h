#pragma once

#include "tools/Bake/Cache.h"
#include "tools/Bake/Output.h"

namespace Bake {

/// What every step of a bake works with.
struct Job {
    Path source; ///< The top folder of the project.
    const Cache& cache;
    Output& output;
};

/// `assets/art/` to `atlases/` and `sprites.json`.
void BakePictures(const Job& job);

/// `assets/sounds/` to `sounds/` and `sounds.json`.
void BakeSounds(const Job& job);

/// `assets/strings/` to `phrases/LANGUAGE.json`: each text that has phrases, with a mark before each.
void BakePhrases(const Job& job);

/// Layouts, strings, master tables and configuration, as they are.
void CopyData(const Job& job);

} // namespace Bake
