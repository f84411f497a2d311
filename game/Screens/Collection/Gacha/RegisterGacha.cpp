/*
 * Registers the capsule machine's dialog as an IModal and its presenter under its own interface.
 */
#include "game/Screens/Collection/Gacha/RegisterGacha.h"

#include "game/Screens/Collection/Gacha/GachaModal.h"
#include "game/Screens/Collection/Gacha/GachaPresenter.h"

namespace Orlep {

void RegisterGacha(Container& scope) {
    scope.Add<GachaModal, IModal>();
    scope.Add<GachaPresenter, IGachaPresenter>();
}

} // namespace Orlep
