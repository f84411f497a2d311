#pragma once

#include "engine/Core/Owner.h"
#include "game/Data/LogIds.h"

namespace Orlep {

class ILogDataManager;
class ISaveDataManager;

/// Writes the save at each point after which a kill must lose nothing: soon after every change that the action log
/// records (a purchase, a draw, a present, a task, an episode), and once a minute while the customers' coins go on
/// coming in. A stage in play writes its own, after each write of its file (see IStageFee).
class SaveCheckpoints final : public Engine::Owner {
public:
    static constexpr auto s_IDLE_INTERVAL = std::chrono::seconds(60);

    struct Deps {
        Engine::FrameLoop& loop;
        ILogDataManager& actionLog;
        ISaveDataManager& saves;
    };
    explicit SaveCheckpoints(Deps deps);

private:
    void OnAppend(LogAction action);
    /// A change and what pays for it or follows from it are logged in one frame: the save waits for its end.
    Engine::Task<> SaveAfterThisFrame();
    Engine::Task<> SaveWhileChanging();
    void Save();

    Deps m_Deps;
    bool m_IsDue = false;
    bool m_HasChanged = false;
};

} // namespace Orlep
