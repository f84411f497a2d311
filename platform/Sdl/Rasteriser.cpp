/*
 * Draws one quad into a bitmap row by row, with colours premultiplied by alpha. Rasterise inverts
 * the quad's placement, limits the rows and then each row's span to pixels whose sampling points
 * lie inside it, and fills the span with a plain colour or with filtered, tinted picture samples.
 * Pixels are unpacked into lanes for the arithmetic, and no lane may outgrow its 16 bits on the
 * way, or it would spill into its neighbour.
 */
#include "platform/Sdl/Rasteriser.h"

namespace Platform {

using namespace Engine;

namespace {

// A pixel is worked on as four 16-bit lanes of one integer: blue, red, green and alpha, from the lowest.
using Lanes = std::uint64_t;
constexpr Lanes LowBytes = 0x00FF00FF00FF00FF;
constexpr Lanes Halves = 0x0080008000800080;
constexpr int One = 256;
constexpr int FractionBits = 16;

// Pixels are sampled just off their middle, so that an edge through the middles belongs to one side only.
constexpr float PixelMiddle = 0.5f - 1.0f / 509;

// 0x80402010 becomes 0x0080002000400010: the shifted copy supplies green and alpha, and the mask
// drops the rest.
Lanes Spread(std::uint32_t pixel) {
    return (pixel | Lanes{pixel} << 24) & LowBytes;
}

std::uint32_t Gather(Lanes lanes) {
    return static_cast<std::uint32_t>(lanes | lanes >> 24);
}

// The weights add up to 256, so a lane reaches at most 255 * 256 = 65280 and cannot carry into the
// next.
Lanes Mix(Lanes from, Lanes to, unsigned share) {
    return (from * (One - share) + to * share) >> 8 & LowBytes;
}

void BlendOnto(std::uint32_t& pixel, Lanes source) {
    constexpr Lanes Carries = 0x0100010001000100;
    const auto alpha = static_cast<unsigned>(source >> 48);
    // The shifted term takes one more from the target's weight from alpha 128 up, so that alpha
    // 255 leaves nothing of the target, while alpha 0 leaves it unchanged.
    const Lanes sum = source + ((Spread(pixel) * (One - alpha - (alpha >> 7)) + Halves) >> 8 & LowBytes);
    // Added light can overflow a lane, which then stays at its brightest.
    const Lanes overflow = sum & Carries;
    // A lane of 200 + 100 = 300 has bit 8 set, and 0x100 - 1 = 0xFF then fills it to 255.
    pixel = Gather((sum | (overflow - (overflow >> 8))) & LowBytes);
}

class Tint {
public:
    // The factors follow the order of the lanes. Channels from 0 to 1 give factors from 0 to 256,
    // and colour is not multiplied by alpha here, so it must come premultiplied.
    explicit Tint(Color color)
        : m_Factors{Factor(color.b), Factor(color.r), Factor(color.g), Factor(color.a)},
          m_IsEven(color.r == color.a && color.g == color.a && color.b == color.a) {}

    Lanes Apply(Lanes lanes) const {
        if (m_IsEven) return (lanes * m_Factors[0] + Halves) >> 8 & LowBytes;
        Lanes product = 0;
        for (int lane = 0; lane < 4; ++lane) product |= (lanes & Lanes{0xFF} << 16 * lane) * m_Factors[lane];
        return (product + Halves) >> 8 & LowBytes;
    }

private:
    static unsigned Factor(float channel) { return static_cast<unsigned>(RoundToInt(channel * One)); }

    unsigned m_Factors[4];
    bool m_IsEven;
};

/// Bilinear, at a point in fixed-point pixels whose whole values are the pixels' middles.
Lanes Sample(const Bitmap& bitmap, std::int64_t x, std::int64_t y) {
    // Points outside take the edge pixel. At the last column or row the fraction is zero, so no
    // pixel beyond it is read. The bitmap needs at least one pixel.
    x = std::clamp<std::int64_t>(x, 0, std::int64_t{bitmap.width - 1} << FractionBits);
    y = std::clamp<std::int64_t>(y, 0, std::int64_t{bitmap.height - 1} << FractionBits);
    const unsigned across = x >> 8 & 0xFF, down = y >> 8 & 0xFF;
    const std::uint32_t* upper = bitmap.row(static_cast<int>(y >> FractionBits)) + (x >> FractionBits);
    const std::uint32_t* lower = down ? upper + bitmap.width : upper;
    const int next = across ? 1 : 0;
    if (upper[0] == upper[next] && upper[0] == lower[0] && upper[0] == lower[next]) return Spread(upper[0]);
    return Mix(Mix(Spread(upper[0]), Spread(upper[next]), across), Mix(Spread(lower[0]), Spread(lower[next]), across),
               down);
}

/// The whole numbers from `first` up to but without `end`.
struct Span {
    int first = 0;
    int end = 0;

    void Limit(float from, float to) {
        // Rounding up at both ends makes 2.3 to 5 keep 3 and 4. The clamp comes before the cast,
        // as a far-off float would not fit an int.
        const auto inside = [&](float at) {
            return static_cast<int>(std::clamp(std::ceil(at), float(first), float(end)));
        };
        *this = {inside(from), inside(to)};
    }

    /// Keeps the x for which `start + x * step` lies between 0 and 1.
    void KeepUnit(float start, float step) {
        // A start of -1 and a step of 0.5 keep x = 2 and 3. A negative step swaps the two
        // crossings, hence min and max.
        if (step != 0)
            Limit(std::min(-start / step, (1 - start) / step), std::max(-start / step, (1 - start) / step));
        else if (start < 0 || start >= 1)
            end = first;
    }
};

Span Within(int start, int length, int limit) {
    const int first = std::clamp(start, 0, limit);
    return {first, std::clamp(start + length, first, limit)};
}

std::int64_t Fixed(float value) {
    return std::llround(value * (1 << FractionBits));
}

void FillSpan(std::uint32_t* row, Span span, Lanes color) {
    if (color >> 48 == 0xFF)
        std::fill(row + span.first, row + span.end, Gather(color));
    else
        for (int x = span.first; x < span.end; ++x) BlendOnto(row[x], color);
}

void CopySpan(std::uint32_t* row, Span span, const Bitmap& bitmap, Vec2 start, Vec2 step, const Tint& tint) {
    const std::int64_t stepX = Fixed(step.x), stepY = Fixed(step.y);
    std::int64_t sourceX = Fixed(start.x), sourceY = Fixed(start.y);
    // A sample of zero would leave the target as it is, so it is skipped.
    for (int x = span.first; x < span.end; ++x, sourceX += stepX, sourceY += stepY)
        if (const Lanes sample = Sample(bitmap, sourceX, sourceY)) BlendOnto(row[x], tint.Apply(sample));
}

} // namespace

void Rasterise(const ScreenQuad& quad, Bitmap& target) {
    const Affine& place = quad.placement;
    const Affine toUnit = place.inverse();
    // The half pixel is taken off because Sample counts from the pixels' middles.
    const Affine toSource =
        Affine{quad.source.width, 0, 0, quad.source.height, quad.source.x - 0.5f, quad.source.y - 0.5f} * toUnit;
    const Tint tint(quad.color);

    Span rows = Within(quad.clip.y, quad.clip.height, target.height);
    // The corners' lowest and highest y, moved to where rows are sampled: a quad from 10 to 20
    // gives 9.502 to 19.502, so rows 10 to 19.
    rows.Limit(place.ty + std::min(place.b, 0.0f) + std::min(place.d, 0.0f) - PixelMiddle,
               place.ty + std::max(place.b, 0.0f) + std::max(place.d, 0.0f) - PixelMiddle);
    for (int y = rows.first; y < rows.end; ++y) {
        Span span = Within(quad.clip.x, quad.clip.width, target.width);
        const Vec2 unit = toUnit.Apply({PixelMiddle, float(y) + PixelMiddle});
        span.KeepUnit(unit.x, toUnit.a);
        span.KeepUnit(unit.y, toUnit.b);
        if (!quad.picture) {
            FillSpan(target.row(y), span, tint.Apply(LowBytes));
            continue;
        }
        // The true middle is used here, unlike for coverage, so that an unscaled picture at a
        // whole position meets its own pixels with no fraction and stays sharp.
        const Vec2 start = toSource.Apply({float(span.first) + 0.5f, float(y) + 0.5f});
        CopySpan(target.row(y), span, quad.picture->bitmap, start, {toSource.a, toSource.b}, tint);
    }
}

} // namespace Platform
