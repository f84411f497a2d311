#pragma once

#include "engine/Core/Owner.h"
#include "engine/Core/Time.h"
#include "engine/Services/IAdNetwork.h"

namespace Corvane {
class ILogger;
}

namespace Orlep {

/// Networks stop honouring an ad some time after they have handed it out.
inline constexpr std::chrono::hours AdShelfLife{1};

/// The one interstitial, or the one rewarded video, that is kept ready.
class FullScreenAdSlot final : public Engine::Owner {
public:
    struct Placement {
        Engine::FullScreenAdKind kind;
        std::string unitId;
    };
    FullScreenAdSlot(Engine::FrameLoop& loop, Engine::IAdNetwork& network, const Engine::IClock& clock,
                     Corvane::ILogger& logger, Placement placement);

    Engine::Stream<> onLoadFailed() const { return m_OnLoadFailed; }
    Engine::Stream<> onOpened() const { return m_OnOpened; }
    Engine::Stream<> onOpenFailed() const { return m_OnOpenFailed; }
    Engine::Stream<bool> onReward() const { return m_OnReward; }
    Engine::Stream<> onClosed() const { return m_OnClosed; }

    bool CanShow() const { return m_Ad && m_Ad->CanShow(); }
    bool isFresh() const { return CanShow() && m_Clock.Now() - m_LoadedTime < AdShelfLife; }
    void SetReserved(bool reserved) { m_IsReserved = reserved; }

    /// Replaces the ad, unless that is reserved or on screen.
    Engine::Task<> Load();
    /// The same after a pause, which keeps a failing network from being asked every frame.
    Engine::Task<> LoadLater();
    /// Only when CanShow.
    void Show();

private:
    bool isInUse() const { return m_IsReserved || m_IsShowing; }
    void Keep(std::shared_ptr<Engine::IFullScreenAd> ad);
    void Release(std::string_view logLine, Engine::Subject<>& outcome);

    Engine::IAdNetwork& m_Network;
    const Engine::IClock& m_Clock;
    Corvane::ILogger& m_Logger;
    Placement m_Placement;

    std::shared_ptr<Engine::IFullScreenAd> m_Ad;
    Engine::TaskGroup m_AdEvents{*this};
    Engine::LocalTime m_LoadedTime;
    bool m_IsReserved = false;
    bool m_IsShowing = false;

    Engine::Subject<> m_OnLoadFailed;
    Engine::Subject<> m_OnOpened;
    Engine::Subject<> m_OnOpenFailed;
    Engine::Subject<bool> m_OnReward;
    Engine::Subject<> m_OnClosed;
};

/// A banner that loads out of sight.
class BannerSlot final {
public:
    BannerSlot(std::unique_ptr<Engine::IBannerAd> banner, Corvane::ILogger& logger);
    BannerSlot(const BannerSlot&) = delete;
    BannerSlot& operator=(const BannerSlot&) = delete;

    bool isLoaded() const { return m_IsLoaded; }
    bool isShown() const { return m_IsShown; }
    void Show();
    /// Changes what is seen, but not `isShown`.
    void SetHidden(bool hidden);

private:
    std::unique_ptr<Engine::IBannerAd> m_Banner;
    Engine::Subscriptions m_Events;
    bool m_IsLoaded = false;
    bool m_IsShown = false;
};

} // namespace Orlep
