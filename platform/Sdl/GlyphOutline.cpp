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

/// Where the parabolas of two pixels of a row meet, as a fraction, the left one's being nearer before it.
struct Meeting {
    std::int64_t numerator;
    std::int64_t denominator; ///< above zero

    bool operator<=(const Meeting& other) const {
        return numerator * other.denominator <= other.numerator * denominator;
    }
    bool IsAtOrBefore(int point) const { return numerator <= point * denominator; }
};

// The distance along a row to the nearest pixel, squared, given each pixel's own squared distance down its column: the
// lower envelope of one parabola a pixel, with whole numbers throughout.
void SquaredDistancesAlong(const int* down, int* out, int count, std::vector<int>& vertices,
                           std::vector<Meeting>& bounds) {
    const auto meet = [&](int right, int left) {
        const std::int64_t rightHeight = std::int64_t{down[right]} + std::int64_t{right} * right;
        const std::int64_t leftHeight = std::int64_t{down[left]} + std::int64_t{left} * left;
        return Meeting{rightHeight - leftHeight, 2 * std::int64_t{right - left}};
    };
    int hull = -1;
    for (int point = 0; point < count; ++point) {
        if (down[point] >= Far) continue;
        Meeting from{};
        // The first vertex's piece reaches back to the row's start.
        while (hull >= 0 && (from = meet(point, vertices[hull]), hull > 0 && from <= bounds[hull])) --hull;
        ++hull;
        vertices[hull] = point;
        bounds[hull] = from;
    }
    if (hull < 0) {
        std::fill_n(out, count, Far);
        return;
    }
    for (int point = 0, piece = 0; point < count; ++point) {
        while (piece < hull && bounds[piece + 1].IsAtOrBefore(point)) ++piece;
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

    /// The exact squared distance to the nearest inked pixel from every pixel but those of a border `inset` wide,
    /// which holds no ink: first down each column, then along each row.
    std::vector<int> SquaredDistances(int inset) const {
        const int innerWidth = width - 2 * inset, innerHeight = height - 2 * inset;
        const auto inner = [&](int y) { return &alpha[std::size_t(y + inset) * width + inset]; };
        // Row by row, for all the columns at once: the nearest inked row above each pixel, then below it.
        std::vector<int> columns(std::size_t(innerWidth) * innerHeight, Far), result(columns.size());
        std::vector<int> inked(innerWidth, -1);
        for (int y = 0; y < innerHeight; ++y) {
            const std::uint8_t* row = inner(y);
            int* distances = &columns[std::size_t(y) * innerWidth];
            for (int x = 0; x < innerWidth; ++x) {
                if (row[x]) inked[x] = y;
                if (inked[x] >= 0) distances[x] = (y - inked[x]) * (y - inked[x]);
            }
        }
        std::ranges::fill(inked, -1);
        for (int y = innerHeight - 1; y >= 0; --y) {
            const std::uint8_t* row = inner(y);
            int* distances = &columns[std::size_t(y) * innerWidth];
            for (int x = 0; x < innerWidth; ++x) {
                if (row[x]) inked[x] = y;
                if (inked[x] >= 0) distances[x] = std::min(distances[x], (inked[x] - y) * (inked[x] - y));
            }
        }
        std::vector<int> vertices(innerWidth);
        std::vector<Meeting> bounds(innerWidth);
        for (std::size_t row = 0; row < columns.size(); row += innerWidth)
            SquaredDistancesAlong(&columns[row], &result[row], innerWidth, vertices, bounds);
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
        // Nearest first: once not even a solid pixel this far would lend more, no further one does.
        if (radius + 1 - offset.distance <= edge) break;
        const std::uint8_t alpha = pixel[offset.step];
        if (alpha == 0) continue;
        edge = std::max(edge, radius + float(alpha) / 255 - offset.distance);
        if (edge >= 1) break;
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
    const std::vector<int> nearest = plane.SquaredDistances(lookout);
    const Neighbourhood around(lookout, plane.width);

    for (int y = 0; y < grown.height; ++y) {
        const std::size_t row = std::size_t(y + lookout) * plane.width + lookout;
        const int* distances = &nearest[std::size_t(y) * grown.width];
        for (int x = 0; x < grown.width; ++x) {
            const int squared = distances[x];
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
    // The cover's pixels under the glyph, less its outermost ring, whose neighbours are never all there.
    const int toCoverX = glyph.left - right - cover.left, toCoverY = glyph.top - down - cover.top;
    const int fromX = std::max(1, toCoverX), toX = std::min(cover.width - 1, toCoverX + glyph.width);
    const int fromY = std::max(1, toCoverY), toY = std::min(cover.height - 1, toCoverY + glyph.height);
    if (fromX >= toX || fromY >= toY) return;

    // Where a pixel and its two neighbours across are solid, for those columns and a row more above and below.
    const int span = toX - fromX;
    std::vector<std::uint8_t> across(std::size_t(span) * (toY - fromY + 2));
    for (int y = fromY - 1; y <= toY; ++y) {
        const std::uint8_t* coverRow = &cover.alpha[std::size_t(y) * cover.width];
        std::uint8_t* row = &across[std::size_t(y - fromY + 1) * span];
        for (int x = fromX; x < toX; ++x)
            row[x - fromX] = (coverRow[x - 1] == Solid) & (coverRow[x] == Solid) & (coverRow[x + 1] == Solid);
    }
    for (int y = fromY; y < toY; ++y) {
        const std::uint8_t* above = &across[std::size_t(y - fromY) * span];
        const std::uint8_t* level = above + span;
        const std::uint8_t* below = level + span;
        std::uint8_t* shown = &glyph.alpha[std::size_t(y - toCoverY) * glyph.width + (fromX - toCoverX)];
        for (int x = 0; x < span; ++x)
            if (above[x] & level[x] & below[x]) shown[x] = 0;
    }
}

} // namespace Platform
