/*
 * Holds single ads between the network and the adapter and keeps track of whether they are loaded,
 * reserved or on screen. A full-screen slot goes from Load through Keep to Show, and Release frees
 * it once the ad has closed or failed to open, after which it can load again. A banner slot starts
 * its only load on construction and stays out of sight until Show.
 */
#include "game/Services/Ads/AdSlots.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"

namespace Orlep {

using namespace Engine;

namespace {

// Also the least time between a failed load and the next attempt made through LoadLater.
constexpr auto ReloadWait = 5000ms;

struct LogLines {
    std::string_view loadFailed;
    std::string_view loaded;
    std::string_view opened;
    std::string_view closed;
    std::string_view openFailed;
};

constexpr LogLines InterstitialLines{
    .loadFailed = "interstitial ad failed to load an ad with error : {0}",
    .loaded = "Interstitial ad loaded with response : {0}",
    .opened = "Interstitial Opened",
    .closed = "Interstitial Closed",
    .openFailed = "Interstitial ad failed to open full screen content with error : {0}",
};

constexpr LogLines RewardLines{
    .loadFailed = "Rewarded ad faild to load an ad with error {0}",
    .loaded = "Rewarded ad loaded with response : {0}",
    .opened = "Reward Opened",
    .closed = "Reward Closed",
    .openFailed = "Rewarded ad failed to open full screen content with error : {0}",
};

// The result refers to a constant that lives as long as the program, so the event handlers in Keep
// may hold on to it.
const LogLines& LinesOf(FullScreenAdKind kind) {
    return kind == FullScreenAdKind::Interstitial ? InterstitialLines : RewardLines;
}

} // namespace

FullScreenAdSlot::FullScreenAdSlot(FrameLoop& loop, IAdNetwork& network, const IClock& clock, Corvane::ILogger& logger,
                                   Placement placement)
    : Owner(loop),
      m_Network(network),
      m_Clock(clock),
      m_Logger(logger),
      m_Placement(std::move(placement)),
      m_LoadedTime(clock.Now()) {}

Task<> FullScreenAdSlot::Load() {
    // Ends without publishing anything, so a caller gets no event from a skipped load.
    if (isInUse()) co_return;
    if (m_Placement.kind == FullScreenAdKind::Interstitial) m_Logger.Log("Init Interstitial");
    // Cuts off the old ad's events first, so nothing it still reports can reach the slot.
    m_AdEvents.Clear();
    m_Ad.reset();

    // Loads can overlap. A late answer must not disturb an ad on screen, whose caller waits for its close.
    try {
        std::shared_ptr<IFullScreenAd> ad = co_await m_Network.Load(m_Placement.kind, m_Placement.unitId);
        if (!m_IsShowing) Keep(std::move(ad));
    } catch (const ServiceError& error) {
        m_Logger.Log(Format(LinesOf(m_Placement.kind).loadFailed, error.what()));
        if (!m_IsShowing) m_OnLoadFailed.Publish();
    }
}

Task<> FullScreenAdSlot::LoadLater() {
    co_await Delay(ReloadWait);
    // Load checks again whether the slot is in use, as the ad may have been reserved or shown
    // during the pause.
    co_await Load();
}

void FullScreenAdSlot::Show() {
    // Set before the call, so that a failure reported from within Show can clear it. Set
    // afterwards, it would stay true and block later loads.
    m_IsShowing = true;
    m_Ad->Show();
}

void FullScreenAdSlot::Keep(std::shared_ptr<IFullScreenAd> ad) {
    const LogLines& lines = LinesOf(m_Placement.kind);
    m_Logger.Log(Format(lines.loaded, ad->responseInfo()));
    // Needed although Load has cleared the events already: an overlapping load may have stored
    // another ad since.
    m_AdEvents.Clear();
    m_Ad = std::move(ad);
    // The shelf life counts from the arrival of the ad, not from the request.
    m_LoadedTime = m_Clock.Now();

    m_AdEvents.Listen(m_Ad->onOpened(), [this, &lines] {
        m_Logger.Log(lines.opened);
        m_OnOpened.Publish();
    });
    // A reward does not free the slot; that waits for the close or a failed opening.
    m_AdEvents.Listen(m_Ad->onReward(), [this](bool isEarned) { m_OnReward.Publish(isEarned); });
    m_AdEvents.Listen(m_Ad->onClosed(), [this, &lines] { Release(lines.closed, m_OnClosed); });
    m_AdEvents.Listen(m_Ad->onOpenFailed(), [this, &lines](const ServiceError& error) {
        Release(Format(lines.openFailed, error.what()), m_OnOpenFailed);
    });
}

void FullScreenAdSlot::Release(std::string_view logLine, Subject<>& outcome) {
    // Both flags are cleared before the outcome is published, so a listener that calls Load at
    // once does not find the slot in use.
    m_IsReserved = false;
    m_IsShowing = false;
    m_Logger.Log(logLine);
    outcome.Publish();
}

BannerSlot::BannerSlot(std::unique_ptr<IBannerAd> banner, Corvane::ILogger& logger) : m_Banner(std::move(banner)) {
    // Hidden before loading and again after each load, until Show has been called.
    m_Banner->Hide();
    m_Events.Add(m_Banner->onLoaded().Subscribe([this, &logger] {
        logger.Log("Banner view loaded an ad.");
        m_IsLoaded = true;
        if (!m_IsShown) m_Banner->Hide();
    }));
    m_Events.Add(m_Banner->onLoadFailed().Subscribe([this, &logger](const ServiceError& error) {
        logger.Log(Format("Banner view failed to load an ad with error : {0}", error.what()));
        // TryViewBanner then finds the banner not loaded and replaces it.
        m_IsLoaded = false;
    }));
    // Comes last, so the handlers are in place before the first result can arrive.
    m_Banner->Load();
}

void BannerSlot::Show() {
    // Keeps the load handler from hiding the banner when a further ad arrives.
    m_IsShown = true;
    m_Banner->Show();
}

// Since m_IsShown is left alone, a banner hidden after Show still counts as shown and can be
// brought back by passing false.
void BannerSlot::SetHidden(bool hidden) {
    if (hidden)
        m_Banner->Hide();
    else
        m_Banner->Show();
}

} // namespace Orlep
