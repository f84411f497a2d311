#pragma once

#include "game/Screens/Common/Screens.h"

namespace Orlep {

/// The two debug dialogs of the game scene. Only --developer shows the buttons that open them.
void RegisterDebugMenus(Container& scope);

} // namespace Orlep
