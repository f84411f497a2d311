#include "game/Screens/Story/RegisterStory.h"

#include "game/Screens/Story/Log/StoryLog.h"
#include "game/Screens/Story/Opening/Opening.h"
#include "game/Screens/Story/Opening/OpeningPresenter.h"
#include "game/Screens/Story/Player/StoryPlayer.h"
#include "game/Screens/Story/Player/StoryPresenter.h"
#include "game/Screens/Story/StoryRepository.h"

namespace Orlep {

void RegisterStory(Container& scope) {
    scope.Add<StoryRepository, IStoryRepository>();
    scope.Add<StoryPlayer, IModal, IStoryPlayer>();
    scope.Add<StoryPresenter, IStoryPresenter>();
    scope.Add<StoryLog, IModal>();
    scope.Add<StoryLogPresenter, IStoryLogPresenter>();
    scope.Add<Opening, IModal, IOpening>();
    scope.Add<OpeningPresenter, IOpeningPresenter>();
}

} // namespace Orlep
