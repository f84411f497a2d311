/*
 * Enters the story's repository, dialogs and presenters in the container it is given, each class
 * together with the interfaces listed beside it. Every dialog goes in under IModal, some of them
 * under an interface of their own as well, and every presenter under its own interface. A dialog
 * such as StoryListModal takes its presenter by that interface, so a dialog and its presenter
 * belong here as a pair.
 */
#include "game/Screens/Story/RegisterStory.h"

#include "game/Screens/Story/Ending/Ending.h"
#include "game/Screens/Story/Ending/EndingPresenter.h"
#include "game/Screens/Story/Liberation/LiberationStoryModal.h"
#include "game/Screens/Story/Liberation/LiberationStoryModalPresenter.h"
#include "game/Screens/Story/Log/StoryLog.h"
#include "game/Screens/Story/Opening/Opening.h"
#include "game/Screens/Story/Opening/OpeningPresenter.h"
#include "game/Screens/Story/Player/StoryPlayer.h"
#include "game/Screens/Story/Player/StoryPresenter.h"
#include "game/Screens/Story/StoryList/StoryListModal.h"
#include "game/Screens/Story/StoryList/StoryListPresenter.h"
#include "game/Screens/Story/StoryRepository.h"
#include "game/Screens/Story/TaskList/TaskListModal.h"
#include "game/Screens/Story/TaskList/TaskListPresenter.h"

namespace Orlep {

void RegisterStory(Container& scope) {
    // Both lists leave the chosen episode in this object before they call up the story.
    scope.Add<StoryRepository, IStoryRepository>();
    scope.Add<StoryPlayer, IModal, IStoryPlayer>();
    scope.Add<StoryPresenter, IStoryPresenter>();
    scope.Add<StoryLog, IModal>();
    scope.Add<StoryLogPresenter, IStoryLogPresenter>();
    scope.Add<Opening, IModal, IOpening>();
    scope.Add<OpeningPresenter, IOpeningPresenter>();
    scope.Add<Ending, IModal, IEnding>();
    scope.Add<EndingPresenter, IEndingPresenter>();
    scope.Add<TaskListModal, IModal>();
    scope.Add<TaskListPresenter, ITaskListPresenter>();
    scope.Add<StoryListModal, IModal>();
    scope.Add<StoryListPresenter, IStoryListPresenter>();
    scope.Add<LiberationStoryModal, IModal>();
    scope.Add<LiberationStoryModalPresenter, ILiberationStoryModalPresenter>();
}

} // namespace Orlep
