/*
 * Lists the shop's classes in a container, along with the interfaces they are asked for by. Most
 * windows come as a set of three: the modal, its presenter and its repository. IModal is shared by
 * the windows, while the presenters and repositories have an interface of their own. A new window
 * needs its whole set here.
 */
#include "game/Screens/Shop/RegisterShop.h"

#include "game/Screens/Common/IShopRepository.h"
#include "game/Screens/Shop/ItemSale/ItemSale.h"
#include "game/Screens/Shop/ItemSale/ItemSalePresenter.h"
#include "game/Screens/Shop/Items/ShopDataRepository.h"
#include "game/Screens/Shop/Items/ShopIconLoader.h"
#include "game/Screens/Shop/Shop/Shop.h"
#include "game/Screens/Shop/Shop/ShopPresenter.h"
#include "game/Screens/Shop/ShopCoinDetail/ShopCoinDetail.h"
#include "game/Screens/Shop/ShopConfirm/ShopConfirm.h"
#include "game/Screens/Shop/ShopConfirm/ShopConfirmPresenter.h"
#include "game/Screens/Shop/ShopError/ShopError.h"
#include "game/Screens/Shop/ShopReturn/ShopReturn.h"
#include "game/Screens/Shop/ShopReturn/ShopReturnPresenter.h"

namespace Orlep {

// The coin detail window has no repository in its set.
void RegisterCoinDetail(Container& scope) {
    scope.Add<ShopCoinDetail, IModal>();
    scope.Add<ShopCoinDetailPresenter, IShopCoinDetailPresenter>();
}

void RegisterShop(Container& scope) {
    // RegisterShop brings the coin detail along, so a scope that calls it should not call
    // RegisterCoinDetail too, or the pair would be added twice.
    RegisterCoinDetail(scope);
    scope.Add<ShopDataRepository, IShopDataRepository>();
    scope.Add<ShopIconLoader, IShopIconLoader>();
    // Added without an interface, so it goes by its own type.
    scope.Add<ShopCheckout>();

    scope.Add<Shop, IModal>();
    scope.Add<ShopPresenter, IShopPresenter>();
    scope.Add<ShopRepository, IShopRepository>();

    // IModal is common to the windows; the second interface singles this one out.
    scope.Add<ShopConfirm, IModal, IShopConfirm>();
    scope.Add<ShopConfirmPresenter, IShopConfirmPresenter>();
    scope.Add<ShopConfirmRepository, IShopConfirmRepository>();

    scope.Add<ShopError, IModal>();
    scope.Add<ShopErrorPresenter, IShopErrorPresenter>();
    scope.Add<ShopErrorRepository, IShopErrorRepository>();

    scope.Add<ShopReturn, IModal>();
    scope.Add<ShopReturnPresenter, IShopReturnPresenter>();
    scope.Add<ShopReturnRepository, IShopReturnRepository>();

    scope.Add<ItemSale, IModal, IItemSale>();
    scope.Add<ItemSalePresenter, IItemSalePresenter>();
    scope.Add<ItemSaleRepository, IItemSaleRepository>();
}

} // namespace Orlep
