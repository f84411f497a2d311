#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace Engine {

/// 128 random bits that name something. The default one is all zeros.
struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// 32 lower-case hexadecimal digits.
    std::string ToString() const;
    /// The same in groups of 8-4-4-4-12.
    std::string ToHyphenatedString() const;
    auto operator<=>(const Guid&) const = default;
};

/// A seeded source of chance that gives the same numbers with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    double Fraction();
    Guid NewGuid();
    /// An independent generator, seeded from this one.
    Random Fork() { return Random(Next()); }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
            std::swap(list[last], list[Range(0, last + 1)]);
    }
    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }

private:
    std::array<std::uint64_t, 4> m_State{};
};

/// Chance that cannot be guessed, for ids and passwords. Only the headless platform seeds it.
class ISecureRandom {
public:
    virtual ~ISecureRandom() = default;
    virtual void Fill(std::span<std::uint8_t> bytes) = 0;

    /// From 0 up to but not including `limit`, without bias.
    std::uint32_t Below(std::uint32_t limit);
    Guid NewGuid();

private:
    std::uint64_t Next();
};

} // namespace Engine
