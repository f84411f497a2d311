#pragma once

#include "framework/Common/ILogger.h"
#include "game/Data/MasterTable.h"

namespace Orlep {

class IChallengeManager;
class IPlayerDataController;
class ITaskController;
class PuzzlePlayData;
struct StageButtonViewData;

/// Works out which stage the player plays next: a challenge, a bonus stage that is still open, or the normal one.
/// Where the table has no row, its first stands in.
class NextStage {
public:
    struct Deps {
        const MasterTable<StageSummaryMasterData>& stages;
        const MasterTable<BonusStageSummaryMasterData>& bonusStages;
        IPlayerDataController& player;
        const ITaskController& tasks;
        IChallengeManager& challenges;
        Corvane::ILogger& logger;
    };
    explicit NextStage(Deps deps) : m_Deps(deps) {}

    /// On entering the page. This draws a challenge stage if one is due.
    StageButtonViewData CreateEntryViewData() const;
    StageButtonViewData CreateViewData() const;
    /// Rebuilds the record of a stage that was suspended. Its support items are on the board already.
    void FillPlayData(PuzzlePlayData& play) const;

private:
    int stageNum() const;
    bool isChallenge() const;
    const BonusStageSummaryMasterData* FindOpenBonus() const;
    const StageSummaryMasterData& RowOrFirst(int StageSummaryMasterData::* field, int value,
                                             std::string_view complaint) const;
    StageButtonViewData ViewDataOf(int stageNum, DifficultyLevel level) const;

    Deps m_Deps;
};

} // namespace Orlep
