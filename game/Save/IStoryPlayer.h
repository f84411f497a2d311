#pragma once

#include "engine/Core/Stream.h"

namespace Orlep {

/// What the rest of the game needs of the story dialog. A replay raises neither stream.
class IStoryPlayer {
public:
    virtual ~IStoryPlayer() = default;

    /// Opens the dialog if the repository names an episode that was interrupted.
    virtual void Load() = 0;

    /// A chapter's last episode has closed.
    virtual Engine::Stream<> onCloseLastEpInChapter() = 0;
    /// An episode has closed that leaves only the chapter's last one on the task list.
    virtual Engine::Stream<> onCloseCurrentTaskLastEpInChapter() = 0;
};

} // namespace Orlep
