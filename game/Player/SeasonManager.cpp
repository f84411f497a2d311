/*
 * Moves the season on by one step once more than thirty minutes have passed since the last change.
 * CheckChangeSeason does the work when it is called: it compares the clock with the stored time,
 * announces the change on the ticker and appends the new season to the action log. Load replaces
 * the starting season and time with saved ones.
 */
#include "game/Player/SeasonManager.h"

#include "game/Player/IGameInformationController.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Server/ILogDataManager.h"

#include <utility>

namespace Orlep {

namespace {

// Empty and Winter both lead to Spring, so the cycle never yields Empty.
Season After(Season season) {
    if (season < Season::Empty || season >= Season::Winter) return Season::Spring;
    return static_cast<Season>(static_cast<int>(season) + 1);
}

} // namespace

SeasonManager::SeasonManager(const Engine::IClock& clock, ILogDataManager& actionLog,
                             IGameInformationController& ticker)
    : m_Clock(clock),
      m_ActionLog(actionLog),
      m_Ticker(ticker),
      m_Current(SaveDataUtility::GetInitialSeason()),
      m_BeforeTime(clock.Now()) {}

void SeasonManager::Load(Season season, Engine::LocalTime saveTime) {
    m_Current = season;
    m_BeforeTime = saveTime;
}

bool SeasonManager::CheckChangeSeason() {
    const Engine::LocalTime now = m_Clock.Now();
    if (m_BeforeTime + s_SeasonChangeTime >= now) return false;

    m_Ticker.PlayCommonText("STR_INFORMATION_006", 0);
    // Counting restarts from now, so three hours away still give one step, not six.
    m_BeforeTime = now;
    const Season forced = std::exchange(m_DebugForceSeason, Season::Empty);
    m_Current = forced == Season::Empty ? After(m_Current) : forced;
    m_ActionLog.AppendUpdateDataInt(LogDataId::Season, static_cast<int>(m_Current), LogAction::TransferHome);
    return true;
}

void SeasonManager::ForceChangeSeason(Season season, int seconds) {
    m_DebugForceSeason = season;
    // With 10 seconds the last change is put 29 minutes 50 seconds back, so the next one falls due
    // just after those 10 seconds.
    m_BeforeTime =
        seconds < 1 ? Engine::LocalTime::Min() : m_Clock.Now() - s_SeasonChangeTime + std::chrono::seconds(seconds);
}

} // namespace Orlep
