#pragma once

#include "game/Screens/Common/ModalBase.h"
#include "game/Screens/Shop/ShopConfirm/IShopConfirm.h"

namespace Orlep {

class IBundleDataRepository;
class IShopConfirmPresenter;
struct BundleIcons;

/// Lists what a bundle holds: before a purchase as its details, and after one as the receipt.
class ShopConfirm final : public ModalBase, public IShopConfirm {
public:
    struct Deps {
        const ScreenContext& context;
        IShopConfirmPresenter& presenter;
        const IShopConfirmRepository& repository;
        const IBundleDataRepository& bundles;
    };
    explicit ShopConfirm(Deps deps);

    Stream<ScreenIndex> onClose() const override { return m_OnClose; }
    Task<> Begin() override;

private:
    BundleIcons GetItemDatas() const;

    Deps m_Deps;
    Subject<ScreenIndex> m_OnClose;
};

} // namespace Orlep
