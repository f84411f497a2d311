#pragma once

#include "engine/Core/Time.h"
#include "game/Screens/Common/IShopReturnRepository.h"
#include "game/Screens/Common/ScreenBase.h"

namespace Engine {
class IApplication;
class IDevice;
} // namespace Engine

namespace Orlep {

class CandyStoreGamePresenter;
class ILotteryDataManager;
class INetworkMaskController;
class IRemoteConfig;
class IShopErrorRepository;
class IShopIconLoader;

/// The store's side of the bargain and the recommended bundle: the header's banner, and the dialog that opens at a
/// tap on it or on the return from a stage.
class TimedOffers final : public ScreenBase {
public:
    struct Deps {
        const ScreenContext& context;
        const IClock& clock;
        const IDevice& device;
        const IApplication& application;
        IRemoteConfig& remoteConfig;
        CandyStoreGamePresenter& presenter;
        ILotteryDataManager& lottery;
        IShopReturnRepository& shopReturn;
        IShopErrorRepository& shopError;
        INetworkMaskController& networkMask;
        IShopIconLoader& shopIcons;
    };
    explicit TimedOffers(Deps deps);

    /// Draws new offers where that is due, and tells whether there is one to put before the player.
    bool CheckBargainAndRecommend();
    /// Shows at most one, and finishes when its dialog has closed.
    Task<> ViewBargainAndRecommend();
    void RefreshBanner();

private:
    using ReturnType = ShopReturnRequest::ReturnType;

    std::optional<ReturnType> FindDueOffer(LocalTime now) const;
    Task<> ShowShopReturnModal(ReturnType type, LocalTime currentTime);
    /// Has the shop's icons made ready and the network mask set up, side by side. False after it has told the player
    /// that the shop cannot be had.
    Task<bool> PrepareShop();

    Deps m_Deps;
};

} // namespace Orlep
