/*
 * Sorts a task by the first condition it meets, so one with both an episode and a facility counts
 * as an episode.
 */
#pragma once

#include "game/Data/MasterData.h"

namespace Orlep {

enum class TaskKind { Episode, Facility, Gacha, Ending };

inline TaskKind KindOf(const TaskMasterData& task) {
    if (task.episode >= 1) return TaskKind::Episode;
    if (task.facility != FacilityId::Empty) return TaskKind::Facility;
    return task.gachaCount >= 1 ? TaskKind::Gacha : TaskKind::Ending;
}

} // namespace Orlep
