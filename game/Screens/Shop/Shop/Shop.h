#pragma once

#include "engine/Services/IApplication.h"
#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Common/RewardedVideo.h"
#include "game/Screens/Shop/ShopCheckout.h"

namespace Orlep {

class IAdManager;
class INetworkMaskController;
class IPlayerDataController;
class IRemoteConfig;
class IShopPresenter;
class WebPages;

/// The shop: coin packs on one tab, and on the other the lasting effects, the item packs and the day's free coins.
class Shop final : public ModalBase {
public:
    struct Deps {
        const ScreenContext& context;
        IShopPresenter& presenter;
        IShopRepository& repository;
        const IShopDataRepository& layout;
        ShopCheckout& checkout;
        IPlayerDataController& player;
        IAdManager& ads;
        const RewardedVideoContext& videos;
        INetworkMaskController& networkMask;
        IRemoteConfig& remoteConfig;
        const IApplication& application;
        const WebPages& webPages;
    };
    explicit Shop(Deps deps);
    ~Shop() override;

    Task<> Begin() override;
    Task<> Close() override;

private:
    Task<> OpenShop();
    std::vector<ShopViewItemData> BuildRows() const;
    void OnBuy(const ShopItemBuyParameter& item);
    void Grant(const ShopItemBuyParameter& item);

    Deps m_Deps;
    RewardedVideo m_Video{m_Deps.videos, ModalIndex::Shop};
    /// The free row whose video is running.
    ShopItemBuyParameter m_Reward;
};

} // namespace Orlep
