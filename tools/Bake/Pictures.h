#pragma once

#include "tools/Bake/ArtLibrary.h"
#include "tools/Bake/Cache.h"

namespace Bake {

/// A sprite and its rendered file in the cache.
struct Picture {
    const Sprite* sprite = nullptr;
    Path png;
};

/// Renders those of the sprites that the cache lacks, in parallel. A blank picture is an error.
std::vector<Picture> Render(const std::vector<const Sprite*>& sprites, const ArtLibrary& library, const Cache& cache);

/// Renders one SVG document. It can show files of the cache by their bare names.
void RenderSvg(const std::string& svg, const Path& png, const Cache& cache);

} // namespace Bake
