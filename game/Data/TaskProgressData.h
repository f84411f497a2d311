#pragma once

namespace Orlep {

struct TaskProgressData {
    int currentChapter = 1; ///< 0 until the opening has been seen.
    int readedEpisode = 0;  ///< The last episode read in that chapter; 0 for none.
    bool isViewedEnding = false;

    bool operator==(const TaskProgressData&) const = default;
};

} // namespace Orlep
