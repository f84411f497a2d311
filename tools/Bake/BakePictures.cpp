/*
 * Bakes the sprites of the art library into atlas pages and writes the index that says where each
 * one lies. BakePictures renders the sprites and packs them into pages; each page is then
 * composed, or taken from the cache, and put in the output under the name that the index also
 * uses. The pages point to sprites inside the library, so the library has to live until the index
 * is written.
 */
#include "tools/Bake/Bitmap.h"
#include "tools/Bake/Packer.h"
#include "tools/Bake/Steps.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Bake {

namespace {

std::string FileName(const Page& page) {
    return fmt::format("atlases/{}.png", page.name);
}

Path Compose(const Page& page, const Cache& cache) {
    // Holds the page's size and each picture's file name and place, but not the page's name, so a
    // renamed page with the same content is not composed again.
    std::string recipe = fmt::format("page {} {}", page.width, page.height);
    for (const auto& [picture, left, top] : page.entries)
        recipe += fmt::format(", {} {} {}", picture.png.filename().string(), left, top);

    return cache.Get(recipe, ".png", [&](const Path& png) {
        Bitmap bitmap(page.width, page.height);
        for (const auto& [picture, left, top] : page.entries) {
            Bitmap pixels = Bitmap::Load(picture.png);
            pixels.Bleed();
            bitmap.Paste(pixels, left, top, Page::Margin);
        }
        bitmap.Save(png);
    });
}

std::string Index(const std::vector<Page>& pages) {
    nlohmann::json index = nlohmann::json::object();
    for (const Page& page : pages) {
        for (const auto& [picture, left, top] : page.entries) {
            const Sprite& sprite = *picture.sprite;
            // The rect is in page pixels and leaves out the margin that Compose repeats around the
            // picture.
            index[sprite.name] = {{"page", FileName(page)},
                                  {"atlas", sprite.atlas},
                                  {"rect", {left, top, sprite.pixelWidth(), sprite.pixelHeight()}},
                                  {"size", sprite.size},
                                  {"border", sprite.border},
                                  {"pivot", sprite.pivot}};
        }
    }
    return index.dump();
}

} // namespace

void BakePictures(const Job& job) {
    const ArtLibrary library(job.source / "assets/art");
    std::vector<const Sprite*> sprites;
    for (const Sprite& sprite : library.sprites()) sprites.push_back(&sprite);

    const std::vector<Page> pages = Pack(Render(sprites, library, job.cache));
    ForEachInParallel(pages.size(), [&](size_t index) {
        job.output.Put(FileName(pages[index]), ReadFile(Compose(pages[index], job.cache)));
    });
    job.output.Put("sprites.json", Index(pages));
    job.output.RemoveStale("atlases");
}

} // namespace Bake
