#include "backend/Account.h"
#include "backend/CloudFunctions.h"
#include "backend/Secrets.h"
#include "backend/Throttle.h"
#include "game/Data/DatetimeFormat.h"

namespace Orlep::Backend {
namespace {

constexpr Engine::TimeSpan OfferLifetime = std::chrono::minutes(10);
/// A password has eight letters of 32: this leaves a guesser a chance of one in a hundred billion an offer. It holds
/// each guessing device, and each offer, which a fresh one starts afresh: wrong guesses shut out neither the owner nor
/// an honest newcomer for longer than it takes to make a new offer.
constexpr Throttle::Policy PasswordThrottle{.mostFailures = 5, .window = OfferLifetime};

Throttle OfferThrottle(const Call& call, const std::string& playerId) {
    return {call.database, ThrottleSubject(playerId, "handover"), PasswordThrottle, call.now};
}

Throttle GuesserThrottle(const Call& call) {
    return {call.database, ThrottleSubject(call.session.playerId, "guesses"), PasswordThrottle, call.now};
}

/// A device's offer to give up its account. A taken one is kept, so that the device can learn what became of it. It
/// lives by the back end's own time: a game whose clock is set back would otherwise keep its offer open for guesses
/// forever, and one whose clock is ahead would see offers expire as they are made.
struct Offer {
    PasswordHash password;
    Engine::UtcTime expiresAt;
    bool isTaken = false;
};

std::optional<Offer> ReadOffer(Rows rows) {
    if (!rows.Next()) return std::nullopt;
    return Offer{{rows.Blob(0), rows.Blob(1)}, FromTicks(rows.Integer(2)), rows.Integer(3) != 0};
}

/// The offer of the calling device.
std::optional<Offer> OfferOfCaller(const Call& call) {
    return ReadOffer(call.database.Query("SELECT salt, password_hash, expires_at, taken FROM handover_offers "
                                         "WHERE player_id = ? AND device_digest = ?",
                                         call.session.playerId, call.session.secretDigest));
}

std::optional<Offer> OpenOfferOfPlayer(const Call& call, const std::string& playerId) {
    return ReadOffer(call.database.Query("SELECT salt, password_hash, expires_at, taken FROM handover_offers "
                                         "WHERE player_id = ? AND NOT taken",
                                         playerId));
}

/// A device that gave an account away counts too: with its secret back in force, two devices could log in.
bool IsSecretInUse(const Call& call, const Wire::Bytes& digest) {
    return call.database.Exists("SELECT 1 FROM device_secrets WHERE digest = ?", digest) ||
           call.database.Exists("SELECT 1 FROM handover_offers WHERE device_digest = ?", digest);
}

/// The id and secret that a request names must be the caller's own.
bool IsCaller(const Call& call, const WireText& userId, const WireText& deviceId) {
    return userId == call.session.playerId &&
           IsSameDigest(SecretDigest(deviceId.value_or("")), call.session.secretDigest);
}

} // namespace

PrepareMigrationResponse PrepareMigration(const Call& call, const PrepareMigrationRequest& request) {
    const std::string& playerId = call.session.playerId;
    if (!IsCaller(call, request.userId, request.deviceId)) return {PrepareMigrationResultCode::InvlidDeviceId};

    const std::string password = NewPassword(call.random);
    const PasswordHash stored = PasswordHash::Of(password);
    const Engine::UtcTime expiresAt = call.now + OfferLifetime;
    call.database.Run("DELETE FROM handover_offers WHERE player_id = ? AND NOT taken", playerId);
    OfferThrottle(call, playerId).Clear();
    call.database.Run("INSERT OR REPLACE INTO handover_offers VALUES (?, ?, ?, ?, ?, 0)", playerId,
                      call.session.secretDigest, stored.salt, stored.hash, ToTicks(expiresAt));
    return {PrepareMigrationResultCode::OK, password, DatetimeFormat::ToServerText(expiresAt)};
}

AliveMigrationResponse AliveMigration(const Call& call, const AliveMigrationRequest& request) {
    using enum AliveMigrationResultCode;
    const auto offer = IsCaller(call, call.session.playerId, request.deviceId) ? OfferOfCaller(call) : std::nullopt;
    if (!offer) return {InvalidState};
    if (offer->isTaken) return {MigrationCompleted};
    if (call.now > offer->expiresAt) return {Timeout};

    const Engine::UtcTime expiresAt = call.now + OfferLifetime;
    call.database.Run("UPDATE handover_offers SET expires_at = ? WHERE player_id = ? AND device_digest = ?",
                      ToTicks(expiresAt), call.session.playerId, call.session.secretDigest);
    return {OK, DatetimeFormat::ToServerText(expiresAt)};
}

CancelMigrationResponse CancelMigration(const Call& call, const CancelMigrationRequest& request) {
    if (!IsCaller(call, request.userId, request.deviceId)) {
        throw CallError(Engine::BackendErrorCode::NotAuthenticated, "That is another player's handover");
    }
    const auto offer = OfferOfCaller(call);
    if (offer && offer->isTaken) return {CancelMigrationResultCode::MigrationCompleted};

    call.database.Run("DELETE FROM handover_offers WHERE player_id = ? AND device_digest = ?", call.session.playerId,
                      call.session.secretDigest);
    return {CancelMigrationResultCode::OK};
}

RunMigrationResponse RunMigration(const Call& call, const RunMigrationRequest& request) {
    using enum RunMigrationResultCode;
    const std::string playerId = request.userId.value_or("");
    const std::string secret = request.deviceId.value_or("");

    // An id without an account reads as one without an offer, so that ids cannot be listed here either.
    Account account(call.database, playerId);
    const auto offer = account.Exists() ? OpenOfferOfPlayer(call, playerId) : std::nullopt;
    if (!offer) return {InvalidState};
    if (call.now > offer->expiresAt) return {Timeout};

    Throttle offerTries = OfferThrottle(call, playerId);
    Throttle guesses = GuesserThrottle(call);
    // Refused unchecked: a guess that is never checked learns nothing.
    if (offerTries.isClosed() || guesses.isClosed()) return {InvalidPassword};
    if (!offer->password.Matches(request.password.value_or(""))) {
        offerTries.CountFailure();
        guesses.CountFailure();
        return {InvalidPassword};
    }
    if (!IsStrongSecret(secret) || IsSecretInUse(call, SecretDigest(secret))) return {InvalidDeviceId};

    offerTries.Clear();
    guesses.Clear();
    account.HandOverTo(SecretDigest(secret));
    call.database.Run("UPDATE handover_offers SET taken = 1 WHERE player_id = ?", playerId);
    // The new device starts from the copy, whatever the old one held besides.
    PlayerCopy copy = account.LoadCopy();
    copy.ledger.stated.clear();
    account.StoreCopy(copy);
    return {OK, copy.Deliver(call.clock)};
}

} // namespace Orlep::Backend
