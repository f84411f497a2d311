#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orlep {

/// An exact amount of money: a 96-bit magnitude divided by 10 to the power of `scale`.
/// Trailing zeros are kept, so 1.20 and 1.2 are different values on the wire and here.
struct Decimal {
    static constexpr int MaxScale = 28;

    std::uint32_t low = 0;
    std::uint32_t middle = 0;
    std::uint32_t high = 0;
    int scale = 0;
    bool isNegative = false;

    /// Reads digits with an optional minus sign and decimal point; none for other text or too many digits.
    static std::optional<Decimal> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const Decimal&) const = default;
};

} // namespace Orlep
