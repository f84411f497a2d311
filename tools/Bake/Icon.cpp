/*
 * Draws one sprite as an SVG, stores that as the scalable icon and renders the same text to a PNG
 * for each fixed size, in parallel and through the cache.
 */
#include "tools/Bake/Icon.h"

#include "tools/Bake/ArtLibrary.h"
#include "tools/Bake/Bitmap.h"
#include "tools/Bake/SvgWriter.h"

#include <fmt/core.h>

namespace Bake {

namespace {

Path RenderAt(const std::string& svg, int size, const Cache& cache) {
    // The key holds the size and the whole SVG, so a change to either renders anew.
    return cache.Get(fmt::format("icon {}\n{}", size, svg), ".png", [&](const Path& png) {
        const Cache::Scratch source(cache, ".svg");
        WriteFile(source.path(), svg);
        const std::string side = std::to_string(size);
        Run({"rsvg-convert", "--width", side, "--height", side, "--output", png.string(), source.path().string()});
        if (Bitmap::Load(png).IsBlank()) throw Error(fmt::format("The icon is blank at {0}x{0}", size));
    });
}

} // namespace

void BakeIcon(const Path& source, const std::string& sprite, const std::string& name, Output& output,
              const Cache& cache) {
    const ArtLibrary library(source / "assets/art");
    const std::string svg = WriteSvg(library.SpriteNamed(sprite), library);
    output.Put(fmt::format("hicolor/scalable/apps/{}.svg", name), svg);
    // Put is called from several threads here, which Output's lock allows; each size writes its
    // own file.
    ForEachInParallel(std::size(IconSizes), [&](size_t index) {
        const int size = IconSizes[index];
        output.Put(fmt::format("hicolor/{0}x{0}/apps/{1}.png", size, name), ReadFile(RenderAt(svg, size, cache)));
    });
}

} // namespace Bake
