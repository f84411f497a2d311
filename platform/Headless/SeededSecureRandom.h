#pragma once

#include "engine/Core/Random.h"

namespace Platform {

/// Not secure at all: it lets a scripted run be repeated, player ids and passwords included.
class SeededSecureRandom : public Engine::ISecureRandom {
public:
    explicit SeededSecureRandom(std::uint64_t seed) : m_Random(seed) {}

    void Fill(std::span<std::uint8_t> bytes) override {
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(m_Random.Next());
    }

private:
    Engine::Random m_Random;
};

} // namespace Platform
