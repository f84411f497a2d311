#pragma once

#include "engine/Core/Stream.h"
#include "engine/Core/Task.h"
#include "engine/Services/ServiceError.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class FullScreenAdKind { Interstitial, Rewarded };
enum class BannerSize { AdaptiveAnchored, MediumRectangle };
enum class BannerPosition { Bottom, Center };

struct MediationAdapterStatus {
    std::string name;
    bool ready = false;
};

/// A loaded interstitial or rewarded video. It shows once: Show leads to onOpenFailed, or to onOpened, then for a
/// video onReward, then onClosed.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    virtual std::string responseInfo() const = 0;

    virtual Stream<> onOpened() = 0;

    /// True when the video was watched to its end, false when it was skipped.
    virtual Stream<bool> onReward() = 0;
    virtual Stream<> onClosed() = 0;
    virtual Stream<ServiceError> onOpenFailed() = 0;
};

/// On screen while it is loaded and not hidden; it starts out not hidden. Dropping it destroys it.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;

    /// Answers on a later frame, through onLoaded or onLoadFailed.
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    virtual Stream<> onLoaded() = 0;
    virtual Stream<ServiceError> onLoadFailed() = 0;
};

/// An advertising network's client. It outlives the ads that it hands out.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual Task<std::vector<MediationAdapterStatus>> Initialize() = 0;

    /// Answers on a later frame, or throws ServiceError. The network shares the ad while it is on screen.
    virtual Task<std::shared_ptr<IFullScreenAd>> Load(FullScreenAdKind kind, std::string unitId) = 0;

    virtual std::unique_ptr<IBannerAd> CreateBanner(std::string unitId, BannerSize size, BannerPosition position) = 0;
};

} // namespace Engine
