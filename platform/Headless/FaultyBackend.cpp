#include "platform/Headless/FaultyBackend.h"

#include "platform/Local/Network.h"

namespace Platform {

using namespace Engine;

namespace {

BackendError Unavailable(std::string message) {
    return {.code = BackendErrorCode::ServiceUnavailable, .message = std::move(message)};
}

} // namespace

FaultyBackend::FaultyBackend(IBackend& backend, Network& network)
    : Owner(network.loop()), m_Backend(backend), m_Network(network) {}

// Waiting first also keeps a game that was killed in this frame from being heard by the back end.
template <typename T, typename Call>
Task<> FaultyBackend::Send(BackendCallback<T> done, Call call) {
    co_await m_Network.Wait();
    if (const std::optional<ServiceError> error = m_Network.Failure(Fault::BackendFail, "The call")) {
        done(Unavailable(error->what()));
    } else if (m_Network.faults().Strikes(Fault::LostReply)) {
        call([done](const BackendReply<T>&) { done(Unavailable("The reply was lost")); });
    } else {
        call(done);
    }
}

void FaultyBackend::Login(BackendLoginRequest request, BackendCallback<BackendLogin> done) {
    Send(done, [=, this](auto reply) { m_Backend.Login(request, reply); }).Forget();
}

void FaultyBackend::UpdateUserData(BackendData data, UserDataPermission permission,
                                   BackendCallback<UserDataWritten> done) {
    Send(done, [=, this](auto reply) { m_Backend.UpdateUserData(data, permission, reply); }).Forget();
}

void FaultyBackend::GetTitleData(BackendCallback<BackendData> done) {
    Send(done, [this](auto reply) { m_Backend.GetTitleData(reply); }).Forget();
}

void FaultyBackend::ExecuteFunction(std::string name, std::optional<std::string> parameter,
                                    BackendCallback<std::string> done) {
    Send(done, [=, this](auto reply) { m_Backend.ExecuteFunction(name, parameter, reply); }).Forget();
}

} // namespace Platform
