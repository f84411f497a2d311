/*
 * Serves sample ads whose loading waits for, and may fail through, the shared Network, and whose
 * showing is left to IAdDisplay. A banner tells the display only of changes in its visibility. A
 * full-screen ad comes from Load and hands itself back to Present, which publishes its events in
 * order: opened, the reward if it is a rewarded clip, then closed; or else only the failure to
 * open. One flag in the ad network keeps two full-screen ads from being presented at once.
 */
#include "platform/Local/LocalAdNetwork.h"

#include "platform/Local/IAdDisplay.h"
#include "platform/Local/Network.h"

namespace Platform {

using namespace Engine;

namespace {

// A banner is on screen only while it is both loaded and not hidden. If Hide is called during the
// load, the end of the load draws nothing, and a later Show brings the banner up.
class Banner : public IBannerAd, public Owner {
public:
    Banner(Network& network, IAdDisplay& display, BannerPosition position)
        : Owner(network.loop()), m_Network(network), m_Display(display), m_Position(position) {}

    ~Banner() override {
        End();
        // Takes a visible banner off the display; one that is not on screen causes no call.
        SetVisible(false);
    }

    void Load() override { LoadLater().Forget(); }
    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }
    Stream<> onLoaded() override { return m_OnLoaded; }
    Stream<ServiceError> onLoadFailed() override { return m_OnLoadFailed; }

private:
    Task<> LoadLater() {
        // Only the wait belongs to the banner: a request that outlived it would fail with nobody to hear of it.
        co_await m_Network.Wait();
        // The error comes back as a value, not as an exception, because nobody awaits this task:
        // listeners hear of it through the stream.
        if (const std::optional<ServiceError> error = m_Network.Failure(Fault::BannerLoad, "Loading a banner")) {
            m_OnLoadFailed.Publish(*error);
            co_return;
        }
        m_Loaded = true;
        SetVisible(!m_Hidden);
        m_OnLoaded.Publish();
    }

    void SetHidden(bool hidden) {
        m_Hidden = hidden;
        SetVisible(m_Loaded && !hidden);
    }

    void SetVisible(bool visible) {
        // Only a change gets through, so calling Show twice reaches the display once.
        if (std::exchange(m_Visible, visible) != visible) m_Display.SetBannerVisible(m_Position, visible);
    }

    Network& m_Network;
    IAdDisplay& m_Display;
    BannerPosition m_Position;
    bool m_Loaded = false;
    bool m_Hidden = false;
    bool m_Visible = false;
    Subject<> m_OnLoaded;
    Subject<ServiceError> m_OnLoadFailed;
};

} // namespace

class LocalAdNetwork::FullScreenAd : public IFullScreenAd, public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(LocalAdNetwork& network, FullScreenAdKind kind) : m_Network(network), m_Kind(kind) {}

    bool CanShow() const override { return !m_Used; }
    // The task shares ownership, so the ad lives until Present has ended even if the game lets go
    // of it. This needs an ad that is held by a shared_ptr, as Load makes it.
    void Show() override { m_Network.Present(shared_from_this()).Forget(); }
    std::string responseInfo() const override { return isRewarded() ? "sample clip" : "sample interstitial"; }
    Stream<> onOpened() override { return m_OnOpened; }
    Stream<bool> onReward() override { return m_OnReward; }
    Stream<> onClosed() override { return m_OnClosed; }
    Stream<ServiceError> onOpenFailed() override { return m_OnOpenFailed; }

private:
    friend class LocalAdNetwork;

    bool isRewarded() const { return m_Kind == FullScreenAdKind::Rewarded; }

    LocalAdNetwork& m_Network;
    FullScreenAdKind m_Kind;
    bool m_Used = false;
    Subject<> m_OnOpened;
    Subject<bool> m_OnReward;
    Subject<> m_OnClosed;
    Subject<ServiceError> m_OnOpenFailed;
};

LocalAdNetwork::LocalAdNetwork(Network& network, IAdDisplay& display)
    : Owner(network.loop()), m_Network(network), m_Display(display) {}

Task<std::vector<MediationAdapterStatus>> LocalAdNetwork::Initialize() {
    co_await m_Network.Wait();
    co_return {{.name = "Sample", .ready = true}};
}

Task<std::shared_ptr<IFullScreenAd>> LocalAdNetwork::Load(FullScreenAdKind kind, std::string /*unitId*/) {
    const bool rewarded = kind == FullScreenAdKind::Rewarded;
    // A failed request throws out of this coroutine, so the caller gets the error and no ad is
    // made.
    co_await m_Network.Request(rewarded ? Fault::RewardLoad : Fault::InterstitialLoad, "Loading an ad");
    co_return std::make_shared<FullScreenAd>(*this, kind);
}

std::unique_ptr<IBannerAd> LocalAdNetwork::CreateBanner(std::string /*unitId*/, BannerSize /*size*/,
                                                        BannerPosition position) {
    return std::make_unique<Banner>(m_Network, m_Display, position);
}

Task<> LocalAdNetwork::Present(std::shared_ptr<FullScreenAd> ad) {
    // Marked before the first wait, so CanShow turns false without waiting for the next frame. An
    // ad that then fails to open is used up as well.
    const bool usedBefore = std::exchange(ad->m_Used, true);
    co_await NextFrame();
    const Fault fault = ad->isRewarded() ? Fault::RewardShow : Fault::InterstitialShow;
    // The fault is asked about last, so a show that is refused anyway does not consult it.
    if (usedBefore || m_Presenting || m_Network.faults().Strikes(fault)) {
        ad->m_OnOpenFailed.Publish(ServiceError(ServiceError::Internal, "The ad could not be opened"));
        co_return;
    }
    {
        m_Presenting = true;
        // Clears the flag even if the display's task throws. The block closes before onClosed is
        // published, so listeners find the network free again.
        const ScopeGuard presented([this] { m_Presenting = false; });
        ad->m_OnOpened.Publish();
        if (ad->isRewarded()) {
            // The reward event is published either way; false means that the clip was not watched
            // to its end.
            ad->m_OnReward.Publish(co_await m_Display.ShowRewardedClip());
        } else {
            co_await m_Display.ShowInterstitial();
        }
    }
    ad->m_OnClosed.Publish();
}

} // namespace Platform
