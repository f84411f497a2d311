/*
 * Lays out rendered sprites in a grid of labelled cells for looking over. Select groups the
 * sprites into named series, MakeContactSheets renders each series and cuts it into sheets, and
 * Sheet and Cell write each sheet as SVG text that refers to the pictures by file name. RenderSvg
 * then turns that text into a numbered PNG.
 */
#include "tools/Bake/ContactSheet.h"

#include "tools/Bake/Pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace Bake {

namespace {

constexpr int SheetWidth = 1400;
constexpr int SheetHeight = 950;
constexpr int Gap = 8;
constexpr int LabelHeight = 16;
constexpr double LargestZoom = 2;

bool Matches(const Sprite& sprite, const std::string& subject) {
    // A subject may be a whole atlas name, a whole file stem or just the start of a sprite's name.
    return sprite.atlas == subject || sprite.file->path.stem() == subject || sprite.name.starts_with(subject);
}

/// The sprites of each series of sheets, by its name.
std::map<std::string, std::vector<const Sprite*>> Select(const ArtLibrary& library,
                                                         const std::vector<std::string>& subjects) {
    std::map<std::string, std::vector<const Sprite*>> series;
    for (const Sprite& sprite : library.sprites()) {
        const auto matches = [&](const std::string& subject) { return Matches(sprite, subject); };
        // Without subjects there is one series for each atlas. With them, everything that matches
        // goes into a single series named after the first subject, and a sprite that matches
        // several is still added once.
        if (subjects.empty())
            series[sprite.atlas].push_back(&sprite);
        else if (std::any_of(subjects.begin(), subjects.end(), matches))
            series[subjects.front()].push_back(&sprite);
    }
    if (series.empty()) throw Error("no sprite matches");
    return series;
}

std::string Cell(const Picture& picture, int left, int top, int size) {
    const Sprite& sprite = *picture.sprite;
    // Fits the sprite into the square cell without distortion and enlarges it at most twice. In a
    // cell of 160, a sprite of 400 by 200 gets the zoom 0.4 and is drawn 160 by 80, centred with
    // 40 above and below.
    const double zoom = std::min({LargestZoom, size / sprite.size[0], size / sprite.size[1]});
    const double width = sprite.size[0] * zoom;
    const double height = sprite.size[1] * zoom;
    // Shrinks the label of a long name: in a cell of 160, up to 22 characters keep size 13, while
    // 36 get size 8.
    const double fontSize = std::min(13.0, 1.8 * size / static_cast<double>(sprite.name.size()));
    return fmt::format(R"svg(<g transform="translate({0} {1})"><rect width="{2}" height="{2}" opacity=".06"/>)svg"
                       R"(<image href="{3}" x="{4}" y="{5}" width="{6}" height="{7}"/>)"
                       R"(<text x="{8}" y="{9}" font-size="{10}">{11}</text></g>)",
                       left, top, size, picture.png.filename().string(), (size - width) / 2, (size - height) / 2, width,
                       height, size / 2, size + LabelHeight - 2, fontSize, sprite.name);
}

std::string Sheet(std::span<const Picture> pictures, int columns, const SheetOptions& options) {
    const int stepX = options.cellSize + Gap;
    const int stepY = stepX + LabelHeight;
    const int count = static_cast<int>(pictures.size());
    // The sheet is only as large as its pictures need, with the rows rounded up. Ten cells of 160
    // in 8 columns take 2 rows, which makes 1352 by 376.
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                  R"(font-family="'M PLUS 1'" text-anchor="middle">)"
                                  R"(<rect width="100%" height="100%" fill="{}"/>)",
                                  Gap + std::min(count, columns) * stepX, Gap + (count + columns - 1) / columns * stepY,
                                  options.background);
    for (int index = 0; index < count; ++index)
        svg += Cell(pictures[index], Gap + index % columns * stepX, Gap + index / columns * stepY, options.cellSize);
    return svg + "</svg>";
}

} // namespace

std::vector<Path> MakeContactSheets(const Path& artFolder, const SheetOptions& options, const Cache& cache) {
    const ArtLibrary library(artFolder);
    // Cells of 160 give 8 columns and 5 rows, so 40 to a sheet. The minimum of 1 lets a cell
    // larger than the sheet still appear; with 0 the loop below would never advance.
    const int columns = std::max(1, SheetWidth / (options.cellSize + Gap));
    const size_t perSheet = static_cast<size_t>(columns) * std::max(1, SheetHeight / (options.cellSize + LabelHeight));
    create_directories(options.folder);

    std::vector<Path> files;
    for (const auto& [name, sprites] : Select(library, options.subjects)) {
        const std::vector<Picture> pictures = Render(sprites, library, cache);
        for (size_t first = 0; first < pictures.size(); first += perSheet) {
            // The last sheet takes what is left: 100 pictures at 40 to a sheet make sheets 1 to 3
            // with 40, 40 and 20.
            const auto shown = std::span(pictures).subspan(first, std::min(perSheet, pictures.size() - first));
            files.push_back(options.folder / fmt::format("{}-{}.png", name, 1 + first / perSheet));
            RenderSvg(Sheet(shown, columns, options), files.back(), cache);
        }
    }
    return files;
}

} // namespace Bake
