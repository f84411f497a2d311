#pragma once

#include "game/Server/Wire.h"

#include <string_view>

namespace Engine {
class ISecureRandom;
}

namespace Orlep::Backend {

/// Drawn from the system, so that two runs with one seed still make different files.
std::string NewFileId();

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

} // namespace Orlep::Backend
