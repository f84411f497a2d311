/*
 * Declares an ad network in which banners and full-screen ads share one Network for delays and
 * faults, and one IAdDisplay for the screen.
 */
#pragma once

#include "engine/Core/Owner.h"
#include "engine/Services/IAdNetwork.h"

namespace Platform {

class IAdDisplay;
class Network;

/// Hands out sample ads that the game draws itself.
class LocalAdNetwork : public Engine::IAdNetwork, public Engine::Owner {
public:
    LocalAdNetwork(Network& network, IAdDisplay& display);

    Engine::Task<std::vector<Engine::MediationAdapterStatus>> Initialize() override;
    Engine::Task<std::shared_ptr<Engine::IFullScreenAd>> Load(Engine::FullScreenAdKind kind,
                                                              std::string unitId) override;
    std::unique_ptr<Engine::IBannerAd> CreateBanner(std::string unitId, Engine::BannerSize size,
                                                    Engine::BannerPosition position) override;

private:
    // Each ad keeps a reference to the network that made it, and must not be shown once that is
    // gone.
    class FullScreenAd;

    Engine::Task<> Present(std::shared_ptr<FullScreenAd> ad);

    Network& m_Network;
    IAdDisplay& m_Display;
    // True from just before an ad is announced as opened until its screen has closed.
    bool m_Presenting = false;
};

} // namespace Platform
