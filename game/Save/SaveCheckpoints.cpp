/*
 * Turns log entries into saves through two flags: m_HasChanged feeds the minute loop, and m_IsDue
 * marks a save waiting for the next frame, so several entries in one frame share one write.
 */
#include "game/Save/SaveCheckpoints.h"

#include "game/Save/ISaveDataManager.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

SaveCheckpoints::SaveCheckpoints(Deps deps) : Owner(deps.loop), m_Deps(deps) {
    Listen(m_Deps.actionLog.onAppend(), [this](LogAction action) { OnAppend(action); });
    SaveWhileChanging().Forget();
}

void SaveCheckpoints::OnAppend(LogAction action) {
    m_HasChanged = true;
    // Customers pay every few seconds; the minute's save is enough for them.
    if (action == LogAction::Customer || std::exchange(m_IsDue, true)) return;
    SaveAfterThisFrame().Forget();
}

Engine::Task<> SaveCheckpoints::SaveAfterThisFrame() {
    co_await NextFrame();
    // The minute loop may have saved during the wait and cleared the flag.
    if (m_IsDue) Save();
}

Engine::Task<> SaveCheckpoints::SaveWhileChanging() {
    while (true) {
        co_await Delay(s_IDLE_INTERVAL);
        if (m_HasChanged) Save();
    }
}

void SaveCheckpoints::Save() {
    // Cleared first, so that an entry logged while Save runs counts as a new change.
    m_IsDue = false;
    m_HasChanged = false;
    m_Deps.saves.Save();
}

} // namespace Orlep
