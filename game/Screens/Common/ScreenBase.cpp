/*
 * Looks up texts for pages and dialogs in the localizer's table "UI".
 */
#include "game/Screens/Common/ScreenBase.h"

#include "game/Services/ILocalizeController.h"

namespace Orlep {

std::string ScreenBase::UiText(std::string_view key) const {
    return localize().GetEntry("UI", key);
}

} // namespace Orlep
