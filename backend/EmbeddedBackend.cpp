#include "backend/EmbeddedBackend.h"

#include "backend/Account.h"
#include "backend/CloudFunctions.h"
#include "engine/Services/IAssets.h"
#include "game/Server/Wire.h"

#include <filesystem>

namespace Orlep::Backend {

using namespace Engine;

namespace {

BackendData ReadTitleData(const IAssets& assets) {
    BackendData data;
    for (const std::string& path : assets.List("config/title-data")) {
        data[std::filesystem::path(path).stem()] = assets.Read(path);
    }
    return data;
}

template <typename Result, typename Action>
BackendReply<Result> Attempt(Action& action) {
    try {
        return action();
    } catch (const CallError& error) {
        return BackendError{error.code(), error.what()};
    } catch (const Wire::DecodeError& error) {
        return BackendError{BackendErrorCode::InvalidParams, error.what()};
    } catch (const std::exception& error) {
        return BackendError{BackendErrorCode::ServiceUnavailable, error.what()};
    }
}

} // namespace

EmbeddedBackend::EmbeddedBackend(Deps deps, BackendFile file)
    : Owner(deps.loop), m_Deps(deps), m_File(std::move(file)), m_TitleData(ReadTitleData(deps.assets)) {}

template <typename Result, typename Action>
Task<> EmbeddedBackend::Answer(BackendCallback<Result> done, Action action) {
    BackendReply<Result> reply = Attempt<Result>(action);
    co_await NextFrame();
    done(std::move(reply));
}

void EmbeddedBackend::Login(BackendLoginRequest request, BackendCallback<BackendLogin> done) {
    Answer(std::move(done), [&] { return OpenSession(request); }).Forget();
}

void EmbeddedBackend::UpdateUserData(BackendData data, UserDataPermission, BackendCallback<UserDataWritten> done) {
    const auto write = [&] {
        const Session& session = RequireSession();
        Database database = m_File.Begin();
        Account account = Account::WritableBy(database, session);
        for (const auto& [key, value] : data) account.SetUserData(key, value);
        database.Commit();
        return UserDataWritten{};
    };
    Answer(std::move(done), write).Forget();
}

void EmbeddedBackend::GetTitleData(BackendCallback<BackendData> done) {
    Answer(std::move(done), [&] { return m_TitleData; }).Forget();
}

void EmbeddedBackend::ExecuteFunction(std::string name, std::optional<std::string> parameter,
                                      BackendCallback<std::string> done) {
    const auto execute = [&] {
        Session& session = RequireSession();
        if (parameter && parameter->size() > MaxParameterLength) {
            session.uploadsInChunks = true;
            throw CallError(BackendErrorCode::FunctionArgumentTooLarge, "The parameter is too large");
        }
        Database database = m_File.Begin();
        const Call call{database, session, m_Deps.clock, m_Deps.random, m_Bundles, m_TitleData};
        std::string reply = RunCloudFunction(call, name, parameter);
        database.Commit();
        return reply;
    };
    Answer(std::move(done), execute).Forget();
}

BackendLogin EmbeddedBackend::OpenSession(const BackendLoginRequest& request) {
    if (request.customId.empty()) throw CallError(BackendErrorCode::InvalidParams, "The player id is empty");

    Database database = m_File.Begin();
    Account account(database, request.customId);
    BackendLogin login{.newlyCreated = !account.Exists(), .titleData = m_TitleData};
    if (login.newlyCreated) {
        if (!request.createAccount) throw CallError(BackendErrorCode::AccountNotFound, "There is no such account");
        account.Create(PlayerCopy::OfNewPlayer(m_Deps.clock, m_Bundles).data);
    }
    for (const std::string& key : request.userDataKeys) {
        if (auto value = account.UserData(key)) login.userData[key] = std::move(*value);
    }
    Session session{request.customId, account.handovers()};
    database.Commit();

    m_Session = std::move(session);
    return login;
}

Session& EmbeddedBackend::RequireSession() {
    if (!m_Session) throw CallError(BackendErrorCode::NotAuthenticated, "Nobody is logged in");
    return *m_Session;
}

} // namespace Orlep::Backend
