#pragma once

#include "game/Server/Wire.h"

#include <string_view>

namespace Engine {
class ISecureRandom;
}

namespace Orlep::Backend {

/// Drawn from the system, so that two runs with one seed still make different files.
std::string NewFileId();

/// A player's public id: nine digits.
std::string NewPlayerId(Engine::ISecureRandom& random);

/// Capitals and digits, without those that look alike.
std::string NewPassword(Engine::ISecureRandom& random);

/// All that is ever stored of a password.
struct PasswordHash {
    Wire::Bytes salt;
    Wire::Bytes hash;

    static PasswordHash Of(std::string_view password);
    bool Matches(std::string_view password) const;
};

Wire::Bytes Digest(std::span<const std::uint8_t> bytes);

/// All that is ever stored of a device's secret. Unsalted, so that a secret can be looked up: it is long and random,
/// and no table of guesses reaches it.
Wire::Bytes SecretDigest(std::string_view secret);

/// Compares in a time that does not depend on where the digests differ.
bool IsSameDigest(std::span<const std::uint8_t> stored, std::span<const std::uint8_t> offered);

/// Whether a device's secret is long enough to stand for an account.
bool IsStrongSecret(std::string_view secret);

} // namespace Orlep::Backend
