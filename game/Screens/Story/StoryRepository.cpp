/*
 * Finds the chosen episode and its lines in the master tables, and works out from them whether
 * another episode follows and what the log contains. SetLoadId supplies the rows that the other
 * methods read. Until it has succeeded once, both questions about the last episode answer false
 * and the log is empty.
 */
#include "game/Screens/Story/StoryRepository.h"

#include "game/Screens/Story/StoryTables.h"

#include <stdexcept>

namespace Orlep {

using Engine::Format;

bool StoryRepository::isLastEpisode() const {
    // The chapter's check also proves that an episode is loaded, so the lambda may follow the
    // pointer.
    return isLastEpisodeInChapter() && !m_EpisodeDataList.FindIf([this](const EpisodeMasterData& row) {
        return row.chapter > m_LoadedEpisodeData->chapter;
    });
}

bool StoryRepository::isLastEpisodeInChapter() const {
    return m_LoadedEpisodeData && !m_EpisodeDataList.FindIf([this](const EpisodeMasterData& row) {
        return row.chapter == m_LoadedEpisodeData->chapter && row.episode > m_LoadedEpisodeData->episode;
    });
}

void StoryRepository::SetLoadId(int storyId, int chapterId) {
    m_LoadedEpisodeData = m_EpisodeDataList.Find(&EpisodeMasterData::id, storyId);
    if (!m_LoadedEpisodeData)
        throw std::invalid_argument(Format("データにないエピソードIDが指定されました：{0}", storyId));
    m_LoadedStoryData = m_StoryDataList.Find(&StoryData::id, storyId);
    if (!m_LoadedStoryData)
        throw std::invalid_argument(Format("会話データにないエピソードIDが指定されました：{0}", storyId));
    m_LoadChapterId = chapterId;
}

// Notes the episode as the one being played and loads it too. A replay from the story list calls
// SetLoadId alone and so leaves that note untouched.
void StoryRepository::SetPlayingTalkData(int storyId, int chapterId) {
    m_StoryPlayingData = {.storyId = storyId, .chapterId = chapterId};
    SetLoadId(storyId, chapterId);
}

std::vector<StoryLogData> StoryRepository::CreateLog() const {
    std::vector<StoryLogData> log;
    if (!m_LoadedStoryData) return log;
    const std::vector<TalkData>& lines = m_LoadedStoryData->talkDataList;
    for (int index = 0; index < m_LogEndIndex && index < std::ssize(lines); ++index) {
        const TalkData& line = lines[index];
        if (line.talk.empty()) continue;
        // A line whose speaker is not in the table is still logged, with an empty name.
        const CustomerMasterData* speaker = m_CustomerDataList.Find(&CustomerMasterData::id, line.characterId);
        log.push_back({.localizeTableName = StoryTables::OfChapter(m_LoadChapterId),
                       .characterId = line.characterId,
                       .name = speaker ? speaker->name : "",
                       .text = line.talk,
                       .side = line.side});
    }
    return log;
}

} // namespace Orlep
