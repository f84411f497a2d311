/*
 * Carries the state that the story's screens share: the loaded episode, the one noted as being
 * played, whether this is a replay, and how far the log reaches. The lists write it before they
 * call up the story. It lives in plain fields, and nothing here writes it to storage.
 */
#pragma once

#include "game/Data/MasterTable.h"
#include "game/Save/IStoryRepository.h"

namespace Orlep {

/// Loading an episode that the tables lack raises std::invalid_argument.
class StoryRepository final : public IStoryRepository {
public:
    // The tables are kept by reference, so they must outlive this object.
    StoryRepository(const MasterTable<EpisodeMasterData>& episodes, const MasterTable<StoryData>& stories,
                    const MasterTable<CustomerMasterData>& customers)
        : m_EpisodeDataList(episodes), m_StoryDataList(stories), m_CustomerDataList(customers) {}

    Engine::Stream<> onStoryEnd() override { return m_OnStoryEnd; }
    // The task list waits for this signal after a first reading, to check for an interstitial.
    void CallStoryEndCallback() override { m_OnStoryEnd.Publish(); }

    bool isOpenByStoryList() const override { return m_IsOpenByStoryList; }
    void SetOpenByStoryList(bool isReplay) override { m_IsOpenByStoryList = isReplay; }
    StoryPlayingData storyPlayingData() const override { return m_StoryPlayingData; }
    // Replaces the note alone; the loaded episode stays as it is, unlike with SetPlayingTalkData.
    void SetStoryPlayingData(StoryPlayingData data) override { m_StoryPlayingData = data; }

    bool isLastEpisode() const override;
    bool isLastEpisodeInChapter() const override;

    void SetLoadId(int storyId, int chapterId) override;
    void SetPlayingTalkData(int storyId, int chapterId) override;
    // Null until an episode has been loaded, as is GetEpisodeData.
    const StoryData* GetStoryData() const override { return m_LoadedStoryData; }
    const EpisodeMasterData* GetEpisodeData() const override { return m_LoadedEpisodeData; }
    int GetChapterId() const override { return m_LoadChapterId; }

    // A negative index counts as 0, which makes an empty log.
    void SetLog(int talkIndex) override { m_LogEndIndex = std::max(talkIndex, 0); }
    std::vector<StoryLogData> CreateLog() const override;

private:
    const MasterTable<EpisodeMasterData>& m_EpisodeDataList;
    const MasterTable<StoryData>& m_StoryDataList;
    const MasterTable<CustomerMasterData>& m_CustomerDataList;

    Engine::Subject<> m_OnStoryEnd;
    // Points at a row inside the table, as does the story below, so neither is owned here and the
    // rows must stay in place.
    const EpisodeMasterData* m_LoadedEpisodeData = nullptr;
    const StoryData* m_LoadedStoryData = nullptr;
    StoryPlayingData m_StoryPlayingData;
    int m_LoadChapterId = 0;
    int m_LogEndIndex = 0;
    bool m_IsOpenByStoryList = false;
};

} // namespace Orlep
