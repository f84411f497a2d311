/*
 * Binds the title's classes to the interfaces by which they are asked for. The counter goes into
 * the root container and the rest into the scene's, so the count can outlive a title scene while
 * the pages, the login and the save manager belong to it.
 */
#include "game/Screens/Title/RegisterTitle.h"

#include "game/Puzzle/Stage/PuzzleSaveDataManager.h"
#include "game/Save/SaveDataWriter.h"
#include "game/Screens/Title/Page/StartNotices.h"
#include "game/Screens/Title/Page/Title.h"
#include "game/Screens/Title/Page/TitleLogin.h"
#include "game/Screens/Title/Page/TitlePresenter.h"
#include "game/Screens/Title/SelfBanner/SelfBanner.h"
#include "game/Screens/Title/SelfBanner/SelfBannerPresenter.h"
#include "game/Screens/Title/Splash/Splash.h"
#include "game/Screens/Title/Splash/SplashPresenter.h"
#include "game/Screens/Title/TitleBgmChanger.h"
#include "game/Screens/Title/TitleCounter.h"
#include "game/Screens/Title/TitleSaveDataManager.h"
#include "game/Screens/Title/TitleTaskController.h"

namespace Orlep {

void RegisterTitleCounter(Container& root) {
    root.Add<TitleCounter, ITitleCounter>();
}

void RegisterTitle(Container& scope) {
    scope.Add<Splash, IMenu>();
    scope.Add<SplashPresenter, ISplashPresenter>();

    scope.Add<Title, IMenu>();
    scope.Add<TitlePresenter, ITitlePresenter>();
    scope.Add<TitleLogin>();
    scope.Add<StartNotices>();

    // One registration under two interfaces, since a listener on onClose must reach the very
    // object that is shown as the modal.
    scope.Add<SelfBanner, IModal, ISelfBanner>();
    scope.Add<SelfBannerPresenter, ISelfBannerPresenter>();

    scope.Add<TitleBgmChanger>();
    // It works only through the listener set up in its constructor, so it has to exist without
    // anyone asking for it.
    scope.CreateAtStart<TitleBgmChanger>();

    scope.Add<TitleSaveDataManager, ISaveDataManager>();
    scope.Add<SaveDataWriter>();
    scope.Add<TitleTaskController, ITaskController>();
    scope.Add<Puzzle::PuzzleSaveDataManager, Puzzle::IPuzzleSaveDataManager>();
}

} // namespace Orlep
