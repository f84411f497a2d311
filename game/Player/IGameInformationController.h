#pragma once

#include "engine/Core/Task.h"

#include <string>

namespace Orlep {

/// The ticker of one-line announcements. Each is a key of the "UI" table and the number for its placeholder.
class IGameInformationController {
public:
    virtual ~IGameInformationController() = default;

    /// Shows it as soon as the announcements before it have had their turn.
    virtual void PlayCommonText(const std::string& localizeEntry, int num) = 0;
    /// Holds it back until one of the two operations below releases it.
    virtual void QueueCommonText(const std::string& localizeEntry, int num) = 0;

    /// Releases the oldest held announcement, if any.
    virtual void PlayQueuedCommonText() = 0;
    /// Completes when all have been released, not when they have been shown.
    virtual Engine::Task<> PlayAllQueuedCommonTextAsync() = 0;

    /// Drops the held, the waiting and the shown announcements.
    virtual void Clear() = 0;
};

} // namespace Orlep
