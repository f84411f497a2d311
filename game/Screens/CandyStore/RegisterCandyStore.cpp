#include "game/Screens/CandyStore/RegisterCandyStore.h"

#include "game/Screens/CandyStore/CandyStoreManager.h"
#include "game/Screens/CandyStore/Customer/CustomerManager.h"
#include "game/Screens/CandyStore/Customer/CustomerSelecter.h"
#include "game/Screens/CandyStore/Customer/CustomerSpanManager.h"
#include "game/Screens/CandyStore/Facility/FacilityManager.h"
#include "game/Screens/CandyStore/Information/GameInformationController.h"

namespace Orlep {
namespace {

void RegisterSimulation(Container& scope) {
    scope.Add<CandyStoreManager, ICandyStoreManager>();
    scope.Add<GameInformationController, IGameInformationController>();
    scope.Add<FacilityManager, IFacilityManager>();

    scope.Add<CustomerManager, ICustomerManager>();
    scope.Add<CustomerFactory>();
    scope.Add<CustomerAreaProvider, ICustomerAreaProvider>();
    scope.Add<CustomerSelecter, ICustomerSelector>();
    scope.Add<CustomerSpanManager, ICustomerSpanManager>();
}

} // namespace

void RegisterCandyStore(Container& scope) {
    RegisterSimulation(scope);
}

} // namespace Orlep
