/*
 * Fills a buffer from OpenSSL's generator, and throws rather than return when that fails.
 */
#include "platform/Local/SystemRandom.h"

#include <openssl/rand.h>
#include <stdexcept>

namespace Platform {

void SystemRandom::Fill(std::span<std::uint8_t> bytes) {
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("The system's source of random numbers failed");
    }
}

} // namespace Platform
