/*
 * Binds the economy's concrete classes to the interfaces that the rest of the game asks for. The
 * bindings are split over two containers by lifetime, so the data managers are registered apart
 * from the repositories and the shop's record.
 */
#include "game/Economy/Registration.h"

#include "engine/Core/Container.h"
#include "game/Economy/AdPrivileges.h"
#include "game/Economy/BundlePurchaseManager.h"
#include "game/Economy/LogBundleDataRepository.h"
#include "game/Economy/LotteryDataManager.h"
#include "game/Economy/LotteryMasterRepository.h"
#include "game/Economy/PresentDataManager.h"
#include "game/Economy/PresentDataRepository.h"
#include "game/Economy/PriceList.h"
#include "game/Economy/ShopUserDataController.h"

namespace Orlep {

void RegisterEconomy(Engine::Container& root) {
    // In each call the concrete class comes first and the interface it is found under second.
    root.Add<LogBundleDataRepository, IBundleDataRepository>();
    root.Add<PriceList, IPriceList>();
    root.Add<PresentDataRepository, IPresentDataRepository>();
    root.Add<ShopUserDataController, IShopUserDataController>();
    root.Add<AdPrivileges, IAdPrivileges>();
    root.Add<LotteryMasterRepository, ILotteryMasterRepository>();
}

void RegisterPurchases(Engine::Container& scope) {
    scope.Add<BundlePurchaseManager, IBundlePurchaseManager>();
    scope.Add<LotteryDataManager, ILotteryDataManager>();
    scope.Add<PresentDataManager, IPresentDataManager>();
}

} // namespace Orlep
