/*
 * Offers the token and message streams of a push service, fed by the two Deliver methods instead
 * of a server; only the dependency check uses the Network.
 */
#pragma once

#include "engine/Services/IPushService.h"
#include "platform/Local/Network.h"

namespace Platform {

/// Registers with nobody, so nothing arrives unless a test delivers it.
class LocalPush : public Engine::IPushService {
public:
    explicit LocalPush(Network& network) : m_Network(network) {}

    Engine::Task<Engine::DependencyStatus> CheckDependencies() override {
        // Fails only when PushStart strikes; being offline makes no difference.
        return m_Network.CheckDependencies(Fault::PushStart);
    }
    Engine::Stream<std::string> onTokenReceived() override { return m_OnToken; }
    Engine::Stream<Engine::PushMessage> onMessageReceived() override { return m_OnMessage; }

    void DeliverToken(const std::string& token) { m_OnToken.Publish(token); }
    void DeliverMessage(const Engine::PushMessage& message) { m_OnMessage.Publish(message); }

private:
    Network& m_Network;
    Engine::Subject<std::string> m_OnToken;
    Engine::Subject<Engine::PushMessage> m_OnMessage;
};

} // namespace Platform
