/*
 * Keeps the player id and the device secret as one small JSON object in the data folder. Nothing
 * is cached: each call works out the path again, and Follow reads the file through Load before it
 * decides whether Store has to write.
 */
#include "game/Server/IdentityFile.h"

#include "engine/Core/Json.h"
#include "engine/Core/Random.h"
#include "engine/Services/IApplication.h"
#include "engine/Services/IFileSystem.h"

#include <array>

namespace Orlep {

namespace {

constexpr std::size_t SecretBytes = 32;
constexpr const char* PlayerIdKey = "playerId";
constexpr const char* DeviceSecretKey = "deviceSecret";

} // namespace

std::optional<DeviceIdentity> IdentityFile::Load() const {
    try {
        if (!m_Deps.files.Exists(path())) return std::nullopt;
        const Engine::Json json = Engine::Json::Parse(m_Deps.files.Read(path()));
        DeviceIdentity identity{json[PlayerIdKey].asString(), json[DeviceSecretKey].asString()};
        // An identity with one half empty counts as none, so a caller never gets an id without its
        // secret.
        if (identity.playerId.empty() || identity.deviceSecret.empty()) return std::nullopt;
        return identity;
    } catch (const std::exception&) {
        // The message of a parse error may quote the content, so it goes nowhere.
        return std::nullopt;
    }
}

void IdentityFile::Store(const DeviceIdentity& identity) {
    const auto json =
        Engine::Json::Object({{PlayerIdKey, identity.playerId}, {DeviceSecretKey, identity.deviceSecret}});
    m_Deps.files.WriteAtomically(path(), json.Dump() + "\n");
}

void IdentityFile::Forget() {
    m_Deps.files.Delete(path());
}

void IdentityFile::Follow(const std::string& playerId, const std::string& deviceSecret) {
    const DeviceIdentity wanted{playerId, deviceSecret};
    // Load gives none for a missing or unreadable file, and none never equals the wanted pair, so
    // such a file is written afresh.
    if (playerId.empty() || deviceSecret.empty() || Load() == wanted) return;
    Store(wanted);
}

std::string IdentityFile::NewDeviceSecret(Engine::ISecureRandom& random) {
    std::array<std::uint8_t, SecretBytes> bytes{};
    random.Fill(bytes);
    constexpr std::string_view digits = "0123456789abcdef";
    std::string secret;
    secret.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        // The high half goes first, so 0xA7 becomes "a7", and a byte below 16 keeps its leading
        // zero: the length is always 64.
        secret += digits[byte >> 4];
        secret += digits[byte & 0xF];
    }
    return secret;
}

std::string IdentityFile::path() const {
    return m_Deps.application.persistentDataPath() + "/" + s_FileName;
}

} // namespace Orlep
