#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Bake {

/// A colour, and the shades of it that give every picture the same light.
struct Color {
    double red = 0, green = 0, blue = 0;

    /// From "#rgb" or "#rrggbb".
    static std::optional<Color> Parse(std::string_view text);
    std::string ToText() const;

    Color Mixed(const Color& other, double amount) const;
    /// Paler and warmer, as in sunlight; 1 is white.
    Color Lighter(double amount) const;
    /// Deeper and cooler rather than greyer; 1 is black.
    Color Darker(double amount) const;
};

} // namespace Bake
