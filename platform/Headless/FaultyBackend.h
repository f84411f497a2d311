#pragma once

#include "engine/Core/Owner.h"
#include "engine/Services/IBackend.h"

namespace Platform {

class Network;

/// Puts the network in front of a back end: calls fail offline, and meet the faults Slow, BackendFail and LostReply.
class FaultyBackend : public Engine::IBackend, public Engine::Owner {
public:
    FaultyBackend(Engine::IBackend& backend, Network& network);

    void Login(Engine::BackendLoginRequest request, Engine::BackendCallback<Engine::BackendLogin> done) override;
    void UpdateUserData(Engine::BackendData data, Engine::UserDataPermission permission,
                        Engine::BackendCallback<Engine::UserDataWritten> done) override;
    void GetTitleData(Engine::BackendCallback<Engine::BackendData> done) override;
    void ExecuteFunction(std::string name, std::optional<std::string> parameter,
                         Engine::BackendCallback<std::string> done) override;

private:
    template <typename T, typename Call>
    Engine::Task<> Send(Engine::BackendCallback<T> done, Call call);

    Engine::IBackend& m_Backend;
    Network& m_Network;
};

} // namespace Platform
