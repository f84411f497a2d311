/*
 * Parses, prints, mixes and shades colours whose channels run from 0 to 1. Lighter and Darker
 * convert to hue, saturation and value, change all three, and convert back, which shifts the hue
 * along with the brightness. Hues are in degrees and may leave the range from 0 to 360 on the way;
 * ToColor wraps them.
 */
#include "tools/Bake/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Bake {

namespace {

constexpr double SunlightHue = 58;
constexpr double ShadowHue = 250;
constexpr double FullHueShift = 28;

struct Hsv {
    double hue, saturation, value;
};

Hsv ToHsv(const Color& color) {
    const double high = std::max({color.red, color.green, color.blue});
    const double range = high - std::min({color.red, color.green, color.blue});
    // Greys, black among them, leave here, so neither division by `range` nor by `high` can meet a
    // zero.
    if (range == 0) return {0, 0, high};
    double sector = 4 + (color.red - color.green) / range;
    if (high == color.red)
        sector = (color.green - color.blue) / range;
    else if (high == color.green)
        sector = 2 + (color.blue - color.red) / range;
    // Reds that lean towards blue get a negative hue, down to -60.
    return {sector * 60, range / high, high};
}

Color ToColor(const Hsv& hsv) {
    const auto channel = [&](double offset) {
        // Adding 6 keeps the argument of fmod positive for the slightly negative hues. Pure red
        // (0, 1, 1) gives the sectors 5, 3 and 1, and so the channels 1, 0 and 0.
        const double sector = std::fmod(offset + 6 + hsv.hue / 60, 6);
        return hsv.value * (1 - hsv.saturation * std::clamp(std::min(sector, 4 - sector), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

double TurnedTowards(double hue, double target, double amount) {
    const double limit = std::abs(amount) * FullHueShift;
    // `remainder` picks the shorter way round the circle. From 300 towards 58 the difference is
    // -242, which becomes 118 and, at amount 1, is cut to 28, giving 328.
    return hue + std::clamp(std::remainder(target - hue, 360), -limit, limit);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    const bool wellFormed = (text.size() == 4 || text.size() == 7) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    if (!wellFormed) return std::nullopt;
    // One digit per channel for "#rgb", two for "#rrggbb". Dividing by 15 or 255 makes both forms
    // agree: "8" and "88" are both 0.533.
    const size_t digits = text.size() / 3;
    const auto channel = [&](size_t index) {
        return std::stoi(std::string(text.substr(1 + index * digits, digits)), nullptr, 16) /
               (digits == 1 ? 15. : 255.);
    };
    return Color{channel(0), channel(1), channel(2)};
}

std::string Color::ToText() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
}

Color Color::Mixed(const Color& other, double amount) const {
    return {std::lerp(red, other.red, amount), std::lerp(green, other.green, amount),
            std::lerp(blue, other.blue, amount)};
}

Color Color::Lighter(double amount) const {
    const Hsv hsv = ToHsv(*this);
    // The value reaches 1 at an amount of about 0.77, while the saturation goes on falling to 0 at
    // amount 1.
    return ToColor({TurnedTowards(hsv.hue, SunlightHue, amount * 0.7), hsv.saturation * (1 - amount),
                    std::lerp(hsv.value, 1.0, std::min(1.0, amount * 1.3))});
}

Color Color::Darker(double amount) const {
    const Hsv hsv = ToHsv(*this);
    // Greys have no hue to deepen, so the gain in saturation fades out towards them.
    const double gain = std::min(1.0, hsv.saturation * 4) * amount * 0.9;
    return ToColor(
        {TurnedTowards(hsv.hue, ShadowHue, amount), std::lerp(hsv.saturation, 1.0, gain), hsv.value * (1 - amount)});
}

} // namespace Bake
