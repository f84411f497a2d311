/*
 * Formats 128-bit ids and draws random numbers from two sources: a seeded generator whose state
 * alone decides what comes next, and a secure one built on the bytes that a derived class supplies
 * through Fill. Both shape their results from the 64-bit values of their own Next.
 */
#include "engine/Core/Random.h"

#include <fmt/format.h>

#include <bit>

namespace Engine {

std::string Guid::ToString() const {
    return fmt::format("{:016x}{:016x}", high, low);
}

std::string Guid::ToHyphenatedString() const {
    std::string text = ToString();
    // Back to front, so that no insertion shifts the offsets still to come.
    for (const std::size_t at : {20, 16, 12, 8}) text.insert(at, "-");
    return text;
}

// SplitMix64 spreads the seed over the state, so that neighbouring seeds have nothing in common.
Random::Random(std::uint64_t seed) {
    for (std::uint64_t& word : m_State) {
        word = seed += 0x9E3779B97F4A7C15;
        word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
        word = (word ^ word >> 27) * 0x94D049BB133111EB;
        word ^= word >> 31;
    }
}

// xoshiro256**
std::uint64_t Random::Next() {
    auto& [a, b, c, d] = m_State;
    // Taken before the mixing below changes b.
    const std::uint64_t result = std::rotl(b * 5, 7) * 9;
    const std::uint64_t shifted = b << 17;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 45);
    return result;
}

// Sixty-four bits against a range of at most thirty-two leave no bias worth removing.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int. Range(3, 7) has width 4, so a draw of 10
    // gives 3 + 2 = 5.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * Fraction());
}

double Random::Fraction() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

Guid Random::NewGuid() {
    return {Next(), Next()};
}

std::uint64_t ISecureRandom::Next() {
    std::array<std::uint8_t, sizeof(std::uint64_t)> bytes{};
    Fill(bytes);
    return std::bit_cast<std::uint64_t>(bytes);
}

std::uint32_t ISecureRandom::Below(std::uint32_t limit) {
    if (limit == 0) return 0;
    // With a limit of 10, the six highest 64-bit values are drawn again; they would favour the low
    // remainders.
    const std::uint64_t wholeRounds = UINT64_MAX - UINT64_MAX % limit;
    std::uint64_t drawn = Next();
    while (drawn >= wholeRounds) drawn = Next();
    return static_cast<std::uint32_t>(drawn % limit);
}

Guid ISecureRandom::NewGuid() {
    return {Next(), Next()};
}

} // namespace Engine
