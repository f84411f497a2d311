/*
 * Declares the season's clock-driven state: the current season, the time of its last change and an
 * optional forced successor.
 */
#pragma once

#include "game/Player/ISeasonManager.h"

namespace Orlep {

class IGameInformationController;
class ILogDataManager;

class SeasonManager : public ISeasonManager {
public:
    // A change needs more than this span; at exactly thirty minutes the season still holds.
    static constexpr std::chrono::minutes s_SeasonChangeTime{30};

    SeasonManager(const Engine::IClock& clock, ILogDataManager& actionLog, IGameInformationController& ticker);

    Season current() const override { return m_Current; }
    void Load(Season season, Engine::LocalTime saveTime) override;
    bool CheckChangeSeason() override;
    void ForceChangeSeason(Season season, int seconds) override;

private:
    const Engine::IClock& m_Clock;
    ILogDataManager& m_ActionLog;
    IGameInformationController& m_Ticker;
    Season m_Current;
    Engine::LocalTime m_BeforeTime; ///< The last change.
    // Empty means that nothing is forced. The next change uses the value up.
    Season m_DebugForceSeason = Season::Empty;
};

} // namespace Orlep
