/*
 * Declares the secure random source that draws on OpenSSL.
 */
#pragma once

#include "engine/Core/Random.h"

namespace Platform {

class SystemRandom : public Engine::ISecureRandom {
public:
    void Fill(std::span<std::uint8_t> bytes) override;
};

} // namespace Platform
