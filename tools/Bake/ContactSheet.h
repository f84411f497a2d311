#pragma once

#include "tools/Bake/Cache.h"

namespace Bake {

struct SheetOptions {
    /// Atlases, source files (without the extension) or beginnings of sprite names. None means every atlas.
    std::vector<std::string> subjects;
    Path folder = "build/sheets";
    int cellSize = 160;
    std::string background = "#b9a88f";
};

/// Draws labelled overviews of the pictures, straight from their sources. Returns the files written.
std::vector<Path> MakeContactSheets(const Path& artFolder, const SheetOptions& options, const Cache& cache);

} // namespace Bake
