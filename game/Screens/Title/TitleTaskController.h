/*
 * Keeps the story's progress in memory and answers questions about tasks with empty, false or zero
 * values. Load replaces the progress as a whole, while the setters change single fields.
 * TitleSaveDataManager loads this object but does not gather from it, so changes made here do not
 * reach the save that way.
 */
#pragma once

#include "game/Player/ITaskController.h"
#include "game/Player/SaveDataUtility.h"

namespace Orlep {

/// The story's progress without its tasks, which is all that the title needs.
class TitleTaskController final : public ITaskController {
public:
    TaskProgressData taskProgressData() const override { return m_Progress; }
    void Load(const TaskProgressData& progress) override { m_Progress = progress; }
    void SetViewedEnding(bool isViewed) override { m_Progress.isViewedEnding = isViewed; }
    void SetReadEpisode(int readEpisode) override { m_Progress.readedEpisode = readEpisode; }
    void ReadedOpneing() override {
        m_Progress.currentChapter = 1;
        m_Progress.readedEpisode = 0;
    }

    // An empty answer means that no task data is held here, not that the story is finished.
    std::vector<TaskMasterData> GetCurrentTaskList() const override { return {}; }
    std::optional<TaskMasterData> GetFirstEpisode() const override { return {}; }
    bool IsCurrentTaskLastEpisodeInChapter() const override { return false; }
    std::vector<TaskMasterData> GetLookBackList() const override { return {}; }
    void EnableFacility(FacilityId) override {}
    Engine::Stream<FacilityId> onEnableFacility() override { return {}; }
    int GetGachaCost(int) const override { return 0; }
    std::optional<TaskMasterData> GetChallengeGachaCount() const override { return {}; }

private:
    // Stays in use when no record is found, as TitleSaveDataManager does not call Load then.
    TaskProgressData m_Progress = SaveDataUtility::CreateInitialTaskProgressData();
};

} // namespace Orlep
