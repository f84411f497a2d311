#pragma once

#include "backend/PlayerCopy.h"
#include "backend/Sqlite.h"
#include "engine/Services/IBackend.h"
#include "game/Server/Wire.h"

namespace Engine {
class ILog;
class ISecureRandom;
} // namespace Engine

namespace Orlep {
struct Parameter;
}

namespace Orlep::Backend {

/// A call is refused. Whatever it has changed so far is rolled back.
class CallError : public std::runtime_error {
public:
    CallError(Engine::BackendErrorCode code, const std::string& message) : std::runtime_error(message), m_Code(code) {}

    Engine::BackendErrorCode code() const { return m_Code; }

private:
    Engine::BackendErrorCode m_Code;
};

/// A successful login.
struct Session {
    std::string playerId;
    /// Of the secret that the device logged in with. Every call checks it again: the account may have moved since.
    Wire::Bytes secretDigest;
    /// How often the account had been handed over at that moment.
    std::int64_t handovers = 0;
};

/// What a cloud function works with: one transaction, on behalf of one logged-in player.
struct Call {
    Database& database;
    const Session& session;
    /// The back end's own time, for what a game must not stretch by setting its clock back.
    Engine::UtcTime now;
    /// The calling game's clock, which its records are dated by.
    const Engine::IClock& clock;
    Engine::ISecureRandom& random;
    const IBundleDataRepository& bundles;
    const Parameter& parameter;
    const Engine::BackendData& titleData;
    Engine::ILog& log;
};

inline std::int64_t ToTicks(Engine::UtcTime time) {
    return time.sinceYearOne().count();
}

inline Engine::UtcTime FromTicks(std::int64_t ticks) {
    return Engine::UtcTime(Engine::TimeSpan(ticks));
}

} // namespace Orlep::Backend
