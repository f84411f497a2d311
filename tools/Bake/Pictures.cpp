/*
 * Turns a sprite into SVG text and asks the cache for the PNG that belongs to that text, so an
 * unchanged drawing is not rendered again. For a new one, the text goes through a scratch file to
 * rsvg-convert, and a blank result is an error.
 */
#include "tools/Bake/Pictures.h"

#include "tools/Bake/Bitmap.h"
#include "tools/Bake/SvgWriter.h"

#include <fmt/core.h>

namespace Bake {

namespace {

Path RenderSprite(const Sprite& sprite, const ArtLibrary& library, const Cache& cache) {
    const std::string svg = WriteSvg(sprite, library);
    return cache.Get(svg, ".png", [&](const Path& png) {
        RenderSvg(svg, png, cache);
        if (Bitmap::Load(png).IsBlank()) throw Error(fmt::format("{} is blank", sprite.name));
    });
}

} // namespace

std::vector<Picture> Render(const std::vector<const Sprite*>& sprites, const ArtLibrary& library, const Cache& cache) {
    // Sized up front, so that each parallel call fills its own slot and the pictures keep the
    // order of the sprites.
    std::vector<Picture> pictures(sprites.size());
    ForEachInParallel(sprites.size(), [&](size_t index) {
        const Sprite& sprite = *sprites[index];
        Blame(*sprite.file, sprite.node, [&] { pictures[index] = {&sprite, RenderSprite(sprite, library, cache)}; });
    });
    return pictures;
}

void RenderSvg(const std::string& svg, const Path& png, const Cache& cache) {
    const Cache::Scratch source(cache, ".svg");
    WriteFile(source.path(), svg);
    Run({"rsvg-convert", "--output", png.string(), source.path().string()});
}

} // namespace Bake
