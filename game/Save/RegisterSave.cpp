/*
 * Splits the save objects by lifetime: the file accessor goes into the root container, while the
 * writer, the manager and the checkpoints go into the container of a scene.
 */
#include "game/Save/RegisterSave.h"

#include "engine/Core/Container.h"
#include "game/Save/SaveCheckpoints.h"
#include "game/Save/SaveDataAccessor.h"
#include "game/Save/SaveDataManager.h"
#include "game/Save/SaveDataWriter.h"

namespace Orlep {

void RegisterSaveFile(Engine::Container& root) {
    root.Add<SaveDataAccessor, ISaveDataAccessor>();
}

void RegisterSave(Engine::Container& scope) {
    scope.Add<SaveDataWriter>();
    scope.Add<SaveDataManager, ISaveDataManager, ILoadChecker>();
}

void RegisterSaveCheckpoints(Engine::Container& scope) {
    scope.Add<SaveCheckpoints>();
    scope.CreateAtStart<SaveCheckpoints>();
}

} // namespace Orlep
