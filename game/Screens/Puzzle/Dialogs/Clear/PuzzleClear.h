#pragma once

#include "game/Data/LogIds.h"
#include "game/Data/Parameter.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Screens/Puzzle/Dialogs/StageModal.h"

namespace Corvane {
class IPuzzleTransition;
}

namespace Orlep {

class IAnalyticsManager;
class IChallengeManager;
class ILogDataManager;
class IPlayerDataController;
class IPuzzleClearPresenter;
class IStageFee;
class IStaminaController;
class ITaskController;

/// Books everything that a cleared stage brings as it opens, shows the reward, and on a tap returns to the store.
class PuzzleClear final : public StageModal {
public:
    struct Deps {
        const ScreenContext& context;
        IPuzzleClearPresenter& presenter;
        PuzzlePlayData& play;
        IPlayerDataController& player;
        IStaminaController& stamina;
        IChallengeManager& challenge;
        const ITaskController& tasks;
        ILogDataManager& actionLog;
        IAnalyticsManager& analytics;
        IPuzzleTransition& transition;
        IParameter& parameter;
        IStageFee& fee;
    };
    explicit PuzzleClear(Deps deps);

private:
    Task<> Show() override;
    void ReportWin() const;
    void AdvanceProgress() const;
    int StoryPointReward() const;
    void Grant(const RewardData& reward) const;
    /// Adds one to a counter of the player's, and logs it.
    void CountUp(int& counter, LogDataId id) const;
    Task<> Leave();

    Deps m_Deps;
};

} // namespace Orlep
