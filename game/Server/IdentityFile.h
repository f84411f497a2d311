#pragma once

#include <optional>
#include <string>

namespace Engine {
class IApplication;
class IFileSystem;
class ISecureRandom;
} // namespace Engine

namespace Orlep {

/// Who this data folder is to the back end. The player id is public: the title shows it. The device secret is
/// the credential, and goes nowhere but to the back end.
struct DeviceIdentity {
    std::string playerId;
    std::string deviceSecret;

    bool operator==(const DeviceIdentity&) const = default;
};

/// "Identity.json" in the data folder: the identity that the folder logs in with, in a file of its own, so that a save
/// that cannot be read still leaves the way to the back end's copy of the player.
///
/// - A kill or a failed write leaves the old identity or the new one, never a mix: it is written atomically.
/// - Only its owner may read it (mode 0600, as every file that the game writes).
/// - `Load` never throws for the content: a missing or unreadable file is no identity.
/// - Nothing here logs, and no error names the secret.
class IdentityFile {
public:
    static constexpr const char* s_FileName = "Identity.json";

    struct Deps {
        const Engine::IApplication& application;
        Engine::IFileSystem& files;
    };
    explicit IdentityFile(Deps deps) : m_Deps(deps) {}

    /// None when there is no file, it cannot be read, or it lacks either part.
    std::optional<DeviceIdentity> Load() const;
    /// Replaces the file. Throws Engine::FileError.
    void Store(const DeviceIdentity& identity);
    /// Deletes the file. Throws Engine::FileError.
    void Forget();

    /// Keeps the file in step with the ids that a save is about to hold. Writes only when they differ from the file's,
    /// and never forgets: a save without ids may be a damaged one that is yet to be recovered with this file.
    /// Throws Engine::FileError.
    void Follow(const std::string& playerId, const std::string& deviceSecret);

    /// 32 random bytes as 64 hexadecimal digits. The game draws them from the system's secure source; only a seeded run
    /// without a window, which never touches a player's folder, draws them from its seed.
    static std::string NewDeviceSecret(Engine::ISecureRandom& random);

private:
    std::string path() const;

    Deps m_Deps;
};

} // namespace Orlep
