/*
 * Looks up the table row for a stage number, or for the challenge now drawn, and throws when there
 * is none, so callers never have to handle a null row.
 */
#include "game/Screens/Puzzle/Dialogs/StageFinder.h"

#include "engine/Core/Format.h"
#include "game/Player/IChallengeManager.h"

#include <stdexcept>

namespace Orlep {

namespace {

template <class Row>
const Row& Require(const Row* row, int number) {
    if (!row) throw std::out_of_range(Engine::Format("ステージ情報にないステージ数が選択されています:{0}", number));
    return *row;
}

} // namespace

StageSummaryMasterData StageFinder::Stage(int stageNum) const {
    // A challenge's number lies past the last normal stage, and its row is found by the id of the
    // drawn stage instead.
    const StageSummaryMasterData* row = IsChallengeStage(stageNum)
                                            ? stages.Find(&StageSummaryMasterData::stageId, challenge.currentStageId())
                                            : stages.Find(&StageSummaryMasterData::stageNum, stageNum);
    return Require(row, stageNum).CreateTempWithStageNum(stageNum);
}

const StageSummaryMasterData& StageFinder::DrawnChallenge() const {
    // Here the number in the error text is a stage id, not a stage number.
    const int stageId = challenge.currentStageId();
    return Require(stages.Find(&StageSummaryMasterData::stageId, stageId), stageId);
}

const BonusStageSummaryMasterData& StageFinder::BonusAt(int stageNum) const {
    return Require(bonusStages.Find(&BonusStageSummaryMasterData::stageNum, stageNum), stageNum);
}

} // namespace Orlep
