#pragma once

#include "engine/Core/Stream.h"
#include "game/Data/MasterData.h"
#include "game/Data/TaskProgressData.h"

#include <optional>
#include <vector>

namespace Orlep {

/// The player's way through the story, and the tasks that it offers next. The screens log the changes.
class ITaskController {
public:
    /// The id and the chapter of the row that replays the ending.
    static constexpr int s_EndingTaskId = 999;

    virtual ~ITaskController() = default;

    virtual TaskProgressData taskProgressData() const = 0;
    int currentChapter() const { return taskProgressData().currentChapter; }
    int readEpisode() const { return taskProgressData().readedEpisode; }
    bool isViewedEnding() const { return taskProgressData().isViewedEnding; }
    virtual void SetViewedEnding(bool isViewed) = 0;

    virtual void Load(const TaskProgressData& progress) = 0;

    /// The next episode, the next gacha task and every missing facility; the chapter's last episode only when those
    /// are all done; and the ending once it has been seen.
    virtual std::vector<TaskMasterData> GetCurrentTaskList() const = 0;
    virtual std::optional<TaskMasterData> GetFirstEpisode() const = 0;
    /// Whether the chapter's last episode is all that the list offers.
    virtual bool IsCurrentTaskLastEpisodeInChapter() const = 0;

    /// Reading a chapter's last episode begins the next chapter.
    virtual void SetReadEpisode(int readEpisode) = 0;
    /// Begins chapter 1.
    virtual void ReadedOpneing() = 0;
    /// The episodes read so far.
    virtual std::vector<TaskMasterData> GetLookBackList() const = 0;

    /// Publishes the facility, if some task opens it.
    virtual void EnableFacility(FacilityId facility) = 0;
    virtual Engine::Stream<FacilityId> onEnableFacility() = 0;

    /// The price of a draw in that chapter; 0 when it has no gacha task.
    virtual int GetGachaCost(int chapter) const = 0;
    /// The first gacha task of the last chapter that has one.
    virtual std::optional<TaskMasterData> GetChallengeGachaCount() const = 0;
};

} // namespace Orlep
