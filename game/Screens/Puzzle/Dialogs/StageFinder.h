#pragma once

#include "game/Data/ConstantParams.h"
#include "game/Data/MasterTable.h"

namespace Orlep {

class IChallengeManager;

constexpr bool IsChallengeStage(int stageNum) {
    return stageNum > ConstantParams::s_LAST_NORMAL_STAGE;
}

/// Says what is played under a stage number. A missing row is a fault of the tables, and raises std::out_of_range.
struct StageFinder {
    const MasterTable<StageSummaryMasterData>& stages;
    const MasterTable<BonusStageSummaryMasterData>& bonusStages;
    IChallengeManager& challenge;

    /// For a challenge, the row of the stage that was drawn, under the challenge's number.
    StageSummaryMasterData Stage(int stageNum) const;
    const StageSummaryMasterData& DrawnChallenge() const;
    /// The bonus stage that is offered before this stage.
    const BonusStageSummaryMasterData& BonusAt(int stageNum) const;
};

} // namespace Orlep
