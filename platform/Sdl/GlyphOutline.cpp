#include "platform/Sdl/GlyphOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

namespace Platform {
namespace {

constexpr int Far = std::numeric_limits<int>::max() / 4;
constexpr std::uint8_t Solid = 255;
// Nearer than this to the glyph, the nearest inked pixel alone covers a pixel fully, with room to spare for rounding.
constexpr float FullyCoveredWithin = 1.01f;

std::uint8_t AlphaAt(const GlyphCoverage& glyph, int x, int y) {
    return x < 0 || y < 0 || x >= glyph.width || y >= glyph.height ? 0 : glyph.alpha[y * glyph.width + x];
}

// The distance along a row to the nearest pixel, squared, given each pixel's own squared distance down its column: the
// lower envelope of one parabola a pixel.
void SquaredDistancesAlong(const int* down, int* out, int count, std::vector<int>& vertices,
                           std::vector<double>& bounds) {
    const auto meet = [&](int right, int left) {
        return (double(down[right]) + double(right) * right - double(down[left]) - double(left) * left) /
               (2.0 * (right - left));
    };
    int hull = -1;
    for (int point = 0; point < count; ++point) {
        if (down[point] >= Far) continue;
        double from = -std::numeric_limits<double>::infinity();
        while (hull >= 0 && (from = meet(point, vertices[hull])) <= bounds[hull]) --hull;
        ++hull;
        vertices[hull] = point;
        bounds[hull] = hull == 0 ? -std::numeric_limits<double>::infinity() : from;
    }
    if (hull < 0) {
        std::fill_n(out, count, Far);
        return;
    }
    for (int point = 0, piece = 0; point < count; ++point) {
        while (piece < hull && bounds[piece + 1] <= point) ++piece;
        const int gap = point - vertices[piece];
        out[point] = gap * gap + down[vertices[piece]];
    }
}

/// A glyph's coverage with room all round, so that looking a little beyond its edge needs no test.
struct PaddedPlane {
    PaddedPlane(const GlyphCoverage& glyph, int padding)
        : width(glyph.width + 2 * padding), height(glyph.height + 2 * padding), alpha(std::size_t(width) * height) {
        for (int y = 0; y < glyph.height; ++y)
            std::copy_n(&glyph.alpha[y * glyph.width], glyph.width, &alpha[(y + padding) * width + padding]);
    }

    /// The exact squared distance from every pixel to the nearest inked one: first down each column, then along each
    /// row.
    std::vector<int> SquaredDistances() const {
        std::vector<int> columns(alpha.size(), Far), result(alpha.size());
        for (int x = 0; x < width; ++x) {
            for (int y = 0, last = -1; y < height; ++y) {
                if (alpha[y * width + x]) last = y;
                if (last >= 0) columns[y * width + x] = (y - last) * (y - last);
            }
            for (int y = height - 1, next = -1; y >= 0; --y) {
                if (alpha[y * width + x]) next = y;
                if (next >= 0) columns[y * width + x] = std::min(columns[y * width + x], (next - y) * (next - y));
            }
        }
        std::vector<int> vertices(width);
        std::vector<double> bounds(width);
        for (int y = 0; y < height; ++y)
            SquaredDistancesAlong(&columns[y * width], &result[y * width], width, vertices, bounds);
        return result;
    }

    int width, height;
    std::vector<std::uint8_t> alpha;
};

/// The pixels around one, nearest first, with where each squared length begins.
struct Neighbourhood {
    struct Offset {
        std::ptrdiff_t step; ///< in a plane of the given width
        float distance;
    };

    Neighbourhood(int reach, int width) : furthest(reach * reach) {
        std::vector<std::pair<int, Offset>> lengths;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const int squared = dx * dx + dy * dy;
                if (squared <= furthest)
                    lengths.push_back({squared, {std::ptrdiff_t{dy} * width + dx, std::sqrt(float(squared))}});
            }
        }
        std::ranges::sort(lengths, {}, &std::pair<int, Offset>::first);
        firstAt.resize(std::size_t(furthest) + 2);
        std::size_t index = 0;
        for (int squared = 0; squared <= furthest + 1; ++squared) {
            while (index < lengths.size() && lengths[index].first < squared) ++index;
            firstAt[squared] = index;
        }
        for (const auto& [squared, offset] : lengths) offsets.push_back(offset);
    }

    /// Those whose squared length lies in [from, to].
    std::span<const Offset> Between(int from, int to) const {
        const std::size_t begin = firstAt[std::min(from, furthest + 1)], end = firstAt[std::min(to, furthest) + 1];
        return {offsets.data() + begin, offsets.data() + end};
    }

    int furthest;
    std::vector<Offset> offsets;
    std::vector<std::size_t> firstAt;
};

int CeilSqrt(int value) {
    int root = static_cast<int>(std::ceil(std::sqrt(double(value))));
    while (root * root < value) ++root;
    while (root > 0 && (root - 1) * (root - 1) >= value) --root;
    return root;
}

// A pixel whose nearest inked pixel lies D away takes its cover from inked pixels less than D + 1 away: any further one
// lends at least a pixel less, and an inked pixel's own cover adds at most one.
float EdgeNear(const std::uint8_t* pixel, const Neighbourhood& around, int nearest, float radius) {
    const int root = CeilSqrt(nearest);
    float edge = 0;
    for (const Neighbourhood::Offset& offset : around.Between(nearest, (root + 1) * (root + 1))) {
        const std::uint8_t alpha = pixel[offset.step];
        if (alpha != 0) edge = std::max(edge, radius + float(alpha) / 255 - offset.distance);
    }
    return edge;
}

} // namespace

GlyphCoverage Outlined(const GlyphCoverage& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    GlyphCoverage grown{glyph.left - reach, glyph.top - reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.alpha.resize(std::size_t(grown.width) * grown.height);

    // The grown glyph, and as far again beyond it as a pixel at its edge looks.
    const int lookout = reach + 1;
    const PaddedPlane plane(glyph, reach + lookout);
    const std::vector<int> nearest = plane.SquaredDistances();
    const Neighbourhood around(lookout, plane.width);

    for (int y = 0; y < grown.height; ++y) {
        const std::size_t row = std::size_t(y + lookout) * plane.width + lookout;
        for (int x = 0; x < grown.width; ++x) {
            const int squared = nearest[row + x];
            if (squared >= Far) continue;
            const float distance = std::sqrt(float(squared));
            if (distance >= radius + 1) continue;
            const float edge =
                distance <= radius - FullyCoveredWithin ? 1 : EdgeNear(&plane.alpha[row + x], around, squared, radius);
            grown.alpha[y * grown.width + x] = static_cast<std::uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255);
        }
    }
    return grown;
}

void Hollow(GlyphCoverage& glyph, const GlyphCoverage& cover, int right, int down) {
    // Where a pixel and its eight neighbours are all solid: first across, then down.
    const int width = cover.width, height = cover.height;
    std::vector<std::uint8_t> across(cover.alpha.size()), hidden(cover.alpha.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            across[y * width + x] =
                AlphaAt(cover, x - 1, y) == Solid && AlphaAt(cover, x, y) == Solid && AlphaAt(cover, x + 1, y) == Solid;
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 0; x < width; ++x)
            hidden[y * width + x] = across[(y - 1) * width + x] && across[y * width + x] && across[(y + 1) * width + x];

    for (int y = 0; y < glyph.height; ++y) {
        const int coverY = glyph.top + y - down - cover.top;
        if (coverY < 0 || coverY >= height) continue;
        for (int x = 0; x < glyph.width; ++x) {
            const int coverX = glyph.left + x - right - cover.left;
            if (coverX >= 0 && coverX < width && hidden[coverY * width + coverX]) glyph.alpha[y * glyph.width + x] = 0;
        }
    }
}

} // namespace Platform
