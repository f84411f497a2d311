#include "backend/Account.h"
#include "backend/CloudFunctions.h"
#include "backend/Secrets.h"
#include "game/Data/DatetimeFormat.h"

namespace Orlep::Backend {
namespace {

constexpr Engine::TimeSpan OfferLifetime = std::chrono::minutes(10);

/// A device's offer to give up its account. A taken one is kept, so that the device can learn what became of it.
struct Offer {
    PasswordHash password;
    Engine::UtcTime expiresAt;
    bool isTaken = false;
};

std::optional<Offer> ReadOffer(Rows rows) {
    if (!rows.Next()) return std::nullopt;
    return Offer{{rows.Blob(0), rows.Blob(1)}, FromTicks(rows.Integer(2)), rows.Integer(3) != 0};
}

std::optional<Offer> OfferOfDevice(const Call& call, const std::string& deviceId) {
    return ReadOffer(call.database.Query("SELECT salt, password_hash, expires_at, taken FROM handover_offers "
                                         "WHERE player_id = ? AND device_id = ?",
                                         call.session.playerId, deviceId));
}

std::optional<Offer> OpenOfferOfPlayer(const Call& call, const std::string& playerId) {
    return ReadOffer(call.database.Query("SELECT salt, password_hash, expires_at, taken FROM handover_offers "
                                         "WHERE player_id = ? AND NOT taken",
                                         playerId));
}

/// A device that gave an account away counts too: with its id back in force, two devices could log in.
bool IsDeviceIdInUse(const Call& call, const std::string& deviceId) {
    return call.database.Exists("SELECT 1 FROM user_data WHERE key = ? AND value = ?", UserDataKey::DeviceId,
                                deviceId) ||
           call.database.Exists("SELECT 1 FROM handover_offers WHERE device_id = ?", deviceId);
}

} // namespace

PrepareMigrationResponse PrepareMigration(const Call& call, const PrepareMigrationRequest& request) {
    const std::string& playerId = call.session.playerId;
    const auto deviceId = Account(call.database, playerId).UserData(UserDataKey::DeviceId);
    if (request.userId != playerId || !deviceId || request.deviceId != deviceId) {
        return {PrepareMigrationResultCode::InvlidDeviceId};
    }

    const std::string password = NewPassword(call.random);
    const PasswordHash stored = PasswordHash::Of(password);
    const Engine::UtcTime expiresAt = call.clock.UtcNow() + OfferLifetime;
    call.database.Run("DELETE FROM handover_offers WHERE player_id = ? AND NOT taken", playerId);
    call.database.Run("INSERT OR REPLACE INTO handover_offers VALUES (?, ?, ?, ?, ?, 0)", playerId, *deviceId,
                      stored.salt, stored.hash, ToTicks(expiresAt));
    return {PrepareMigrationResultCode::OK, password, DatetimeFormat::ToServerText(expiresAt)};
}

AliveMigrationResponse AliveMigration(const Call& call, const AliveMigrationRequest& request) {
    using enum AliveMigrationResultCode;
    const std::string deviceId = request.deviceId.value_or("");
    const auto offer = OfferOfDevice(call, deviceId);
    if (!offer) return {InvalidState};
    if (offer->isTaken) return {MigrationCompleted};
    if (call.clock.UtcNow() > offer->expiresAt) return {Timeout};

    const Engine::UtcTime expiresAt = call.clock.UtcNow() + OfferLifetime;
    call.database.Run("UPDATE handover_offers SET expires_at = ? WHERE player_id = ? AND device_id = ?",
                      ToTicks(expiresAt), call.session.playerId, deviceId);
    return {OK, DatetimeFormat::ToServerText(expiresAt)};
}

CancelMigrationResponse CancelMigration(const Call& call, const CancelMigrationRequest& request) {
    if (request.userId != call.session.playerId) {
        throw CallError(Engine::BackendErrorCode::NotAuthenticated, "That is another player's handover");
    }
    const std::string deviceId = request.deviceId.value_or("");
    const auto offer = OfferOfDevice(call, deviceId);
    if (offer && offer->isTaken) return {CancelMigrationResultCode::MigrationCompleted};

    call.database.Run("DELETE FROM handover_offers WHERE player_id = ? AND device_id = ?", call.session.playerId,
                      deviceId);
    return {CancelMigrationResultCode::OK};
}

RunMigrationResponse RunMigration(const Call& call, const RunMigrationRequest& request) {
    using enum RunMigrationResultCode;
    const std::string playerId = request.userId.value_or("");
    const std::string deviceId = request.deviceId.value_or("");

    Account account(call.database, playerId);
    if (!account.Exists()) return {InvalidUser};
    const auto offer = OpenOfferOfPlayer(call, playerId);
    if (!offer) return {InvalidState};
    if (call.clock.UtcNow() > offer->expiresAt) return {Timeout};
    if (!offer->password.Matches(request.password.value_or(""))) return {InvalidPassword};
    if (deviceId.empty() || IsDeviceIdInUse(call, deviceId)) return {InvalidDeviceId};

    account.HandOverTo(deviceId);
    call.database.Run("UPDATE handover_offers SET taken = 1 WHERE player_id = ?", playerId);
    return {OK, account.LoadCopy().Deliver(call.clock)};
}

} // namespace Orlep::Backend
