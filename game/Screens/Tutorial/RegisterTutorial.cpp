/*
 * Registers both tutorial modals under the shared interface IModal and each presenter under an
 * interface of its own, the type that TutorialModalBase's constructor asks for.
 */
#include "game/Screens/Tutorial/RegisterTutorial.h"

#include "game/Screens/Tutorial/Gimmick/TutorialGimmickModal.h"
#include "game/Screens/Tutorial/Picture/TutorialModalBase.h"

namespace Orlep {

void RegisterTutorial(Container& scope) {
    scope.Add<TutorialGimmickModal, IModal>();
    scope.Add<TutorialGimmickPresenter, ITutorialGimmickPresenter>();
    scope.Add<TutorialModalBase, IModal>();
    scope.Add<TutorialModalPresenterBase, ITutorialModalPresenterBase>();
}

} // namespace Orlep
