/*
 * Tells the container which classes make up the store and under which interfaces they are found.
 * Pages come first and the simulation second, which keeps the ticked simulation behind the pages.
 */
#include "game/Screens/CandyStore/RegisterCandyStore.h"

#include "game/Screens/CandyStore/CandyStoreManager.h"
#include "game/Screens/CandyStore/Customer/CustomerManager.h"
#include "game/Screens/CandyStore/Customer/CustomerSelecter.h"
#include "game/Screens/CandyStore/Customer/CustomerSpanManager.h"
#include "game/Screens/CandyStore/Facility/FacilityManager.h"
#include "game/Screens/CandyStore/Game/Game.h"
#include "game/Screens/CandyStore/Game/GameBgmChanger.h"
#include "game/Screens/CandyStore/Information/GameInformationController.h"
#include "game/Screens/CandyStore/Page/CandyStoreGame.h"
#include "game/Screens/CandyStore/Page/CandyStoreGamePresenter.h"
#include "game/Screens/CandyStore/Page/NextStage.h"
#include "game/Screens/CandyStore/Page/ProcessLogGate.h"
#include "game/Screens/CandyStore/Page/Prologue.h"
#include "game/Screens/CandyStore/Page/ReturnSequence.h"
#include "game/Screens/CandyStore/Page/TimedOffers.h"

namespace Orlep {
namespace {

// Game and CandyStoreGame are both registered as IMenu. The page's helpers go in under their own
// class, which is how their users ask for them: ReturnSequence, for one, takes a TimedOffers
// reference.
void RegisterPages(Container& scope) {
    scope.Add<Game, IMenu>();
    scope.Add<GamePresenter>();
    scope.Add<GameBgmChanger>();
    // Has it built at the start, without waiting for another class to ask for it.
    scope.CreateAtStart<GameBgmChanger>();
    scope.Add<TitleExit>();

    scope.Add<CandyStoreGame, IMenu, ICandyStoreGameMenu>();
    scope.Add<CandyStoreGamePresenter>();
    scope.Add<NextStage>();
    scope.Add<Prologue>();
    scope.Add<ReturnSequence>();
    scope.Add<TimedOffers>();
    scope.Add<ProcessLogGate>();
}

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
    // Keep this order: a page registered after the simulation would break the rule that the
    // simulation comes after everything else that is ticked.
    RegisterPages(scope);
    RegisterSimulation(scope);
}

} // namespace Orlep
