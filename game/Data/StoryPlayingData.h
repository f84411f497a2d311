#pragma once

namespace Orlep {

/// The episode being read, which resumes at the next start. A story id of 0 means none.
struct StoryPlayingData {
    int storyId = 0;
    int chapterId = 0;

    bool operator==(const StoryPlayingData&) const = default;
};

} // namespace Orlep
