#pragma once

#include "engine/Core/Stream.h"
#include "game/Data/MasterData.h"
#include "game/Data/StoryPlayingData.h"

#include <string>
#include <vector>

namespace Orlep {

/// One line of the story log. The name and the text are keys of "CharName" and of the named table.
struct StoryLogData {
    std::string localizeTableName{};
    int characterId = 0;
    std::string name{};
    std::string text{};
    TalkData::Side side = TalkData::Side::Empty;
};

/// The episode that the story dialog plays, and the one to resume after a restart.
class IStoryRepository {
public:
    virtual ~IStoryRepository() = default;

    virtual Engine::Stream<> onStoryEnd() = 0;

    /// Whether the loaded episode is a replay.
    virtual bool isOpenByStoryList() const = 0;
    virtual void SetOpenByStoryList(bool isReplay) = 0;

    virtual StoryPlayingData storyPlayingData() const = 0;
    virtual void SetStoryPlayingData(StoryPlayingData data) = 0;

    virtual bool isLastEpisode() const = 0;
    virtual bool isLastEpisodeInChapter() const = 0;

    /// Loads an episode without noting it as being read.
    virtual void SetLoadId(int storyId, int chapterId) = 0;
    /// Loads an episode for its first reading.
    virtual void SetPlayingTalkData(int storyId, int chapterId) = 0;

    /// Null until an episode has been loaded.
    virtual const StoryData* GetStoryData() const = 0;
    virtual const EpisodeMasterData* GetEpisodeData() const = 0;
    virtual int GetChapterId() const = 0;

    /// Sets how far the log reaches.
    virtual void SetLog(int talkIndex) = 0;
    virtual std::vector<StoryLogData> CreateLog() const = 0;

    virtual void CallStoryEndCallback() = 0;
};

} // namespace Orlep
