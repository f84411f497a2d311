#pragma once

#include "game/Screens/Common/ScreenBase.h"

namespace Engine {
class IClock;
}

namespace Corvane {
class IPuzzleTransition;
}

namespace Orlep {

class IAnalyticsManager;
class ILogDataManager;
class IPlayerDataController;
class IStageFee;
class IStaminaController;
class ITutorialManager;
class PuzzlePlayData;

/// What giving a stage up would cost, and the way from a lost stage back to the store.
class StageExit final : public Owner {
public:
    struct Deps {
        const ScreenContext& screen;
        const IClock& clock;
        const PuzzlePlayData& play;
        IPlayerDataController& player;
        IStaminaController& stamina;
        const ITutorialManager& tutorials;
        ILogDataManager& actionLog;
        IAnalyticsManager& analytics;
        IPuzzleTransition& transition;
        IStageFee& fee;
    };
    explicit StageExit(Deps deps) : Owner(deps.screen.loop), m_Deps(deps) {}

    bool isHeartAtStake() const;
    /// A streak counts only once the player has been told about streaks.
    bool isStreakAtStake() const;

    /// The heart was taken at the start, but reaches the action log only with the loss. Unlimited hearts log nothing.
    void AddStaminaLog() const;
    /// Ends the stage at once, in the save that holds what giving it up changed. Finishes when the store page has been
    /// asked for.
    Task<> ChangeToCandyStore();

private:
    Deps m_Deps;
};

} // namespace Orlep
