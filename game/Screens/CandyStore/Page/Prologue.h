#pragma once

#include "game/Screens/Common/ScreenBase.h"

namespace Orlep {

class ILogDataManager;
class IOpening;
class IStoryRepository;
class ITaskController;

/// What a new player sees before the store: the opening, and then the first episode.
class Prologue final : public ScreenBase {
public:
    struct Deps {
        const ScreenContext& context;
        ITaskController& tasks;
        const IOpening& opening;
        IStoryRepository& story;
        ILogDataManager& actionLog;
    };
    explicit Prologue(Deps deps) : ScreenBase(deps.context), m_Deps(deps) {}

    /// Shows whatever of it is still unread, and finishes when that is over; at once if nothing is.
    Task<> Play();

private:
    void OnCloseOpening();
    void OnCloseFirstEpisode();

    Deps m_Deps;
};

} // namespace Orlep
