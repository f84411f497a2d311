#include "backend/EmbeddedBackend.h"

#include "backend/Account.h"
#include "backend/CloudFunctions.h"
#include "backend/OwnClock.h"
#include "backend/Secrets.h"
#include "backend/Throttle.h"
#include "engine/Services/IAssets.h"
#include "engine/Services/IFileSystem.h"
#include "game/Server/Wire.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>

namespace Orlep::Backend {

using namespace Engine;

namespace {

using namespace std::chrono_literals;

/// A secret is far too long to guess, so this only keeps a game from being used to try, and never shuts out the owner.
constexpr Throttle::Policy LoginThrottle{.mostFailures = 10, .window = 10min};
constexpr int NewPlayerIdAttempts = 20;
constexpr size_t MostUserDataLength = 64;

/// The user data that a game may write. The rest, such as the presents that are meant for one player, is the
/// operator's.
constexpr std::array WritableKeys{std::string_view(UserDataKey::TermLanguage)};

void RequireWritable(const BackendData& data) {
    for (const auto& [key, value] : data) {
        if (std::ranges::find(WritableKeys, key) == WritableKeys.end())
            throw CallError(BackendErrorCode::InvalidParams,
                            "The user data \"" + key + "\" is not the game's to write");
        if (value.size() > MostUserDataLength)
            throw CallError(BackendErrorCode::InvalidParams, "The user data \"" + key + "\" is too long");
    }
}

/// The device that gave its account away may still learn what became of its offer.
bool MayAskAfterItsOffer(std::string_view function) {
    return function == CloudFunction::AliveMigration || function == CloudFunction::CancelMigration;
}

BackendData ReadTitleData(const IAssets& assets) {
    BackendData data;
    for (const std::string& path : assets.List("config/title-data")) {
        data[std::filesystem::path(path).stem()] = assets.Read(path);
    }
    return data;
}

/// The game's clock as it was when a call was sent, in the device's time zone, as a hosted service would read it from
/// the call.
class ClockAtCall final : public IClock {
public:
    explicit ClockAtCall(const IClock& clock) : m_Now(clock.UtcNow()), m_Zone(clock) {}

    UtcTime UtcNow() const override { return m_Now; }
    TimeSpan OffsetAt(UtcTime time) const override { return m_Zone.OffsetAt(time); }

private:
    UtcTime m_Now;
    const IClock& m_Zone;
};

/// An answer on its way from the back end's thread.
template <typename Result>
struct PendingReply {
    std::optional<BackendReply<Result>> reply;
    std::atomic<bool> isReady = false;

    void Set(BackendReply<Result> answer) {
        reply = std::move(answer);
        isReady.store(true, std::memory_order_release);
        isReady.notify_all();
    }
    bool ready() const { return isReady.load(std::memory_order_acquire); }
};

template <typename Result, typename Action>
BackendReply<Result> Attempt(Action& action, const IClock& clock) {
    try {
        return action(clock);
    } catch (const CallError& error) {
        return BackendError{error.code(), error.what()};
    } catch (const Wire::DecodeError& error) {
        return BackendError{BackendErrorCode::InvalidParams, error.what()};
    } catch (const std::exception& error) {
        return BackendError{BackendErrorCode::ServiceUnavailable, error.what()};
    } catch (...) {
        return BackendError{BackendErrorCode::ServiceUnavailable, "The back end failed"};
    }
}

} // namespace

EmbeddedBackend::EmbeddedBackend(Deps deps, BackendFile file)
    : Owner(deps.loop),
      m_Deps(deps),
      m_File(std::move(file)),
      m_TitleData(ReadTitleData(deps.assets)),
      m_Parameter(Parameter::Load(deps.assets)),
      m_Strangers(":memory:", Database::IfMissing::Create) {
    m_Strangers.RunScript(FailedAttemptsTable);
    if (m_Deps.answers != Answers::InStep) m_Thread.emplace();
}

template <typename Result, typename Action>
Task<> EmbeddedBackend::Answer(BackendCallback<Result> done, Action action) {
    const auto pending = std::make_shared<PendingReply<Result>>();
    // Every call rests on what the game has saved before it: the records that it uploads, the device's secret, a
    // deletion or a handover begun. A hosted service hears of none of them before they are on the device's disk.
    const IFileSystem& files = m_File.folderFiles();
    auto call = [pending, action = std::move(action), clock = ClockAtCall(m_Deps.clock), &files,
                 saved = files.Fence()]() mutable {
        if (files.AwaitFence(saved))
            pending->Set(Attempt<Result>(action, clock));
        else
            pending->Set(BackendError{BackendErrorCode::ServiceUnavailable, "The save that the call rests on failed"});
    };
    if (m_Thread)
        m_Thread->Send(std::move(call));
    else
        call();
    if (m_Deps.answers == Answers::InStepOnItsThread) {
        const auto start = std::chrono::steady_clock::now();
        pending->isReady.wait(false, std::memory_order_acquire);
        if (m_Deps.onWaited) m_Deps.onWaited(std::chrono::steady_clock::now() - start);
    }
    co_await NextFrame();
    if (!pending->ready()) {
        const FullRate untilAnswered = loop().HoldFullRate();
        co_await WaitUntil([&pending] { return pending->ready(); });
    }
    done(std::move(*pending->reply));
}

void EmbeddedBackend::Login(BackendLoginRequest request, BackendCallback<BackendLogin> done) {
    const auto login = [this, request = std::move(request)](const IClock& clock) {
        return OpenSession(request, clock);
    };
    Answer(std::move(done), login).Forget();
}

void EmbeddedBackend::UpdateUserData(BackendData data, UserDataPermission, BackendCallback<UserDataWritten> done) {
    const auto write = [this, data = std::move(data)](const IClock&) {
        RequireWritable(data);
        Database database = m_File.Begin();
        Account account = Account::WritableBy(database, RequireSession(database));
        for (const auto& [key, value] : data) account.SetUserData(key, value);
        database.Commit();
        return UserDataWritten{};
    };
    Answer(std::move(done), write).Forget();
}

void EmbeddedBackend::GetTitleData(BackendCallback<BackendData> done) {
    Answer(std::move(done), [this](const IClock&) { return m_TitleData; }).Forget();
}

void EmbeddedBackend::ExecuteFunction(std::string name, std::optional<std::string> parameter,
                                      BackendCallback<std::string> done) {
    const auto execute = [this, name = std::move(name), parameter = std::move(parameter)](const IClock& clock) {
        Database database = m_File.Begin();
        const Session& session = RequireSession(database, name);
        if (parameter && parameter->size() > MaxParameterLength)
            throw CallError(BackendErrorCode::FunctionArgumentTooLarge, "The parameter is too large");
        const Call call{database,    session,       OwnNow(database, m_Deps.systemClock),
                        clock,       m_Deps.random, m_Bundles,
                        m_Parameter, m_TitleData,   m_Deps.loop.log()};
        std::string reply = RunCloudFunction(call, name, parameter);
        database.Commit();
        return reply;
    };
    Answer(std::move(done), execute).Forget();
}

BackendLogin EmbeddedBackend::OpenSession(const BackendLoginRequest& request, const IClock& clock) {
    Database database = m_File.Begin();
    const Wire::Bytes digest = SecretDigest(request.deviceSecret);
    BackendLogin login{.newlyCreated = request.createAccount && request.customId.empty(), .titleData = m_TitleData};
    if (login.newlyCreated) {
        login.playerId = CreateAccount(database, request.deviceSecret, clock);
    } else {
        Authenticate(database, request.customId, digest);
        login.playerId = request.customId;
    }

    Account account(database, login.playerId);
    for (const std::string& key : request.userDataKeys) {
        if (auto value = account.UserData(key)) login.userData[key] = std::move(*value);
    }
    Session session{login.playerId, digest, account.handovers()};
    database.Commit();

    m_Session = std::move(session);
    return login;
}

std::string EmbeddedBackend::CreateAccount(Database& database, const std::string& secret, const IClock& clock) {
    if (!IsStrongSecret(secret)) throw CallError(BackendErrorCode::InvalidParams, "The device secret is too short");
    const Wire::Bytes digest = SecretDigest(secret);
    if (database.Exists("SELECT 1 FROM device_secrets WHERE digest = ?", digest))
        throw CallError(BackendErrorCode::InvalidParams, "The device secret is in use");

    for (int attempt = 0; attempt < NewPlayerIdAttempts; ++attempt) {
        std::string playerId = NewPlayerId(m_Deps.random);
        Account account(database, playerId);
        if (account.Exists()) continue;
        account.Create(PlayerCopy::OfNewPlayer(clock, m_Bundles).data, digest);
        return playerId;
    }
    throw CallError(BackendErrorCode::ServiceUnavailable, "No free player id was found");
}

void EmbeddedBackend::Authenticate(Database& database, const std::string& playerId, const Wire::Bytes& secretDigest) {
    const Account account(database, playerId);
    // Ids that do not exist are counted alike, so that the throttle tells nothing either.
    Database& counts = !playerId.empty() && account.Exists() ? database : m_Strangers;
    Throttle throttle(counts, ThrottleSubject(playerId, "login"), LoginThrottle, OwnNow(database, m_Deps.systemClock));
    // The right secret opens the account even while it is closed to tries: nobody guesses a secret this long, so a
    // closed account only shuts out whoever repeats wrong ones, never its owner.
    if (!playerId.empty() && account.IsHeldBy(secretDigest)) {
        throttle.Clear();
        return;
    }
    const bool closed = throttle.isClosed();
    if (!closed) throttle.CountFailure();
    // The failure must count although the login is refused.
    database.Commit();
    if (closed) throw CallError(BackendErrorCode::TooManyAttempts, "Too many failed logins of late");
    throw CallError(BackendErrorCode::NotAuthenticated, "The player id or the device secret is not right");
}

Session& EmbeddedBackend::RequireSession(Database& database, std::string_view function) {
    if (!m_Session) throw CallError(BackendErrorCode::NotAuthenticated, "Nobody is logged in");
    if (Account(database, m_Session->playerId).IsHeldBy(m_Session->secretDigest)) return *m_Session;
    if (MayAskAfterItsOffer(function) &&
        database.Exists("SELECT 1 FROM handover_offers WHERE player_id = ? AND device_digest = ?", m_Session->playerId,
                        m_Session->secretDigest)) {
        return *m_Session;
    }
    throw CallError(BackendErrorCode::NotAuthenticated, "This device no longer holds the account");
}

} // namespace Orlep::Backend
