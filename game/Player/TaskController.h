/*
 * Declares the story progress and the questions asked of it. Progress consists of a chapter, the
 * last episode read in it and whether the ending was seen; the offered tasks are computed from
 * these and from the referenced tables and managers. Changes to facilities go out through a
 * stream.
 */
#pragma once

#include "game/Data/MasterTable.h"
#include "game/Player/ITaskController.h"

namespace Corvane {
class ILogger;
}

namespace Orlep {

class ICollectionManager;
class IFacilityManager;

class TaskController : public ITaskController {
public:
    // Holds references only, so everything named here has to outlive the controller.
    struct Deps {
        Corvane::ILogger& logger;
        const MasterTable<TaskMasterData>& tasks;
        const MasterTable<GachaMasterData>& prizes;
        IFacilityManager& facilities;
        ICollectionManager& collection;
    };

    explicit TaskController(Deps deps);

    // Returns a copy, so changing it leaves the controller's progress as it was.
    TaskProgressData taskProgressData() const override { return m_Progress; }
    void SetViewedEnding(bool isViewed) override { m_Progress.isViewedEnding = isViewed; }
    void Load(const TaskProgressData& progress) override;

    std::vector<TaskMasterData> GetCurrentTaskList() const override;
    /// Raises std::invalid_argument when the table has no episode.
    std::optional<TaskMasterData> GetFirstEpisode() const override;
    bool IsCurrentTaskLastEpisodeInChapter() const override;

    void SetReadEpisode(int readEpisode) override;
    // The opening counts as chapter 0, so finishing it starts chapter 1.
    void ReadedOpneing() override { SetCompleteChapter(0); }
    void SetCompleteChapter(int chapter);
    std::vector<TaskMasterData> GetLookBackList() const override;

    void EnableFacility(FacilityId facility) override;
    Engine::Stream<FacilityId> onEnableFacility() override { return m_OnEnableFacility; }

    // The storyPoint of the chapter's first gacha row, or 0 when there is none.
    int GetGachaCost(int chapter) const override;
    std::optional<TaskMasterData> GetChallengeGachaCount() const override;

private:
    int CountOwnedPrizes() const;
    // Returns 0 for a chapter without episodes.
    int LastEpisodeOf(int chapter) const;

    Deps m_Deps;
    TaskProgressData m_Progress;
    Engine::Subject<FacilityId> m_OnEnableFacility;
};

} // namespace Orlep
