#pragma once

#include "engine/Services/Settings.h"

#include <string>

namespace Orlep {

/// What the build calls itself towards the attribution service and the advertising network.
struct ServiceSdkIds {
    explicit ServiceSdkIds(const Engine::Settings& settings)
        : attributionKey(settings.GetString("attributionKey")),
          bannerAdId(settings.GetString("bannerAdId")),
          interstitialAdId(settings.GetString("interstitialAdId")),
          rewardAdId(settings.GetString("rewardAdId")),
          selfBannerAdId(settings.GetString("selfBannerAdId")) {}

    std::string attributionKey;
    std::string bannerAdId;
    std::string interstitialAdId;
    std::string rewardAdId;
    std::string selfBannerAdId;
};

} // namespace Orlep
