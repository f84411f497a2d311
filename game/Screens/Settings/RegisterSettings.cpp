/*
 * Registers the settings dialogs and their presenters for two kinds of scene. Each public function
 * first adds the shared set, then its own dialogs. A scope should get one of the two, as calling
 * both would add the shared set twice.
 */
#include "game/Screens/Settings/RegisterSettings.h"

#include "game/Screens/Common/Error/ErrorModal.h"
#include "game/Screens/Settings/FirstService/FirstService.h"
#include "game/Screens/Settings/Help/Help.h"
#include "game/Screens/Settings/Language/LanguageModal.h"
#include "game/Screens/Settings/Language/LanguagePresenter.h"
#include "game/Screens/Settings/Quit/BackTitleModal.h"
#include "game/Screens/Settings/Quit/QuitModal.h"
#include "game/Screens/Settings/Setting/Setting.h"
#include "game/Screens/Settings/Setting/SettingPresenter.h"
#include "game/Screens/Settings/StaffRoll/StaffRoll.h"

namespace Orlep {

namespace {

void RegisterShared(Container& scope) {
    scope.Add<WayToTitle>();
    scope.Add<Setting, IModal, ISetting>();
    scope.Add<SettingPresenter, ISettingPresenter>();
    scope.Add<Help, IModal>();
    // Registered under its own class because HelpModal takes the concrete presenter, not an
    // interface.
    scope.Add<HelpPresenter>();
    // Shared because both QuitModal and BackTitleModal ask for an IQuitPresenter, though each
    // scene adds just one of those dialogs.
    scope.Add<QuitPresenter, IQuitPresenter>();
}

} // namespace

void RegisterTitleSettings(Container& scope) {
    RegisterShared(scope);
    scope.Add<QuitModal, IModal>();
    scope.Add<LanguageModal, IModal>();
    scope.Add<LanguagePresenter, ILanguagePresenter>();
    scope.Add<StaffRoll, IModal>();
    scope.Add<StaffRollPresenter, IStaffRollPresenter>();
    // Offered under two interfaces: as a modal like the others, and as the source of the player's
    // answer.
    scope.Add<FirstService, IModal, IFirstService>();
    scope.Add<FirstServicePresenter, IFirstServicePresenter>();
}

void RegisterGameSettings(Container& scope) {
    RegisterShared(scope);
    scope.Add<BackTitleModal, IModal>();
    scope.Add<HelpTutorial, IModal>();
    scope.Add<HelpTutorialPresenter>();
    scope.Add<ErrorModal, IModal>();
    scope.Add<ErrorModalRepository, IErrorModalRepository>();
    scope.Add<ErrorModalPresenter, IErrorModalPresenter>();
}

} // namespace Orlep
