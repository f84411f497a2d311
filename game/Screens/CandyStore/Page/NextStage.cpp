/*
 * Chooses between challenge, bonus and normal stage from the player's stageNum and bonusNum, and
 * turns the choice into data for the stage button or into the play record. The choice is not
 * stored: each call reads the player's data afresh, so the answer follows any change to it.
 */
#include "game/Screens/CandyStore/Page/NextStage.h"

#include "game/Data/ConstantParams.h"
#include "game/Data/PuzzlePlayData.h"
#include "game/Player/IChallengeManager.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Screens/CandyStore/Bars/CandyStoreBottomUIView.h"

namespace Orlep {

using Row = StageSummaryMasterData;

StageButtonViewData NextStage::CreateEntryViewData() const {
    if (!isChallenge()) return ViewDataOf(stageNum(), CreateViewData().level);
    const int stageId = m_Deps.challenges.currentStageId();
    // A challenge is looked up by the id of its stage, and only the level is taken from that row.
    // The button keeps the player's own number.
    return ViewDataOf(stageNum(),
                      RowOrFirst(&Row::stageId, stageId, "マスタにないステージ数が選択されました:{0}").level);
}

StageButtonViewData NextStage::CreateViewData() const {
    // Leaves the level empty and does not ask for the current challenge stage, unlike the entry
    // variant.
    if (isChallenge()) return ViewDataOf(stageNum(), DifficultyLevel::Empty);
    if (const auto* bonus = FindOpenBonus()) return ViewDataOf(bonus->stageNum, bonus->level);
    const Row& row = RowOrFirst(&Row::stageNum, stageNum(), "ステージ更新でステージデータが見つからない: stageNum={0}");
    return ViewDataOf(row.stageNum, row.level);
}

void NextStage::FillPlayData(PuzzlePlayData& play) const {
    if (isChallenge()) {
        play.SetPlayData(stageNum(), m_Deps.challenges.currentStageId(), {}, /*isBonus=*/false, /*isChallenge=*/true);
    } else if (const auto* bonus = FindOpenBonus()) {
        // For a bonus stage the record's number is bonusNum, where the other two cases pass a
        // stage number.
        play.SetPlayData(bonus->bonusNum, bonus->stageId, {}, /*isBonus=*/true, /*isChallenge=*/false);
    } else {
        const Row& row =
            RowOrFirst(&Row::stageNum, stageNum(), "パズル復帰でステージデータが見つからない: stageNum={0}");
        play.SetPlayData(row.stageNum, row.stageId, {}, /*isBonus=*/false, /*isChallenge=*/false);
    }
    play.UpdateEnableActiveItems();
}

int NextStage::stageNum() const {
    return m_Deps.player.playerData().stageNum;
}

bool NextStage::isChallenge() const {
    // The last normal stage itself still counts as normal: if the constant were 500, stage 500
    // would be normal and 501 a challenge.
    return stageNum() > ConstantParams::s_LAST_NORMAL_STAGE;
}

const BonusStageSummaryMasterData* NextStage::FindOpenBonus() const {
    const auto* bonus = m_Deps.bonusStages.Find(&BonusStageSummaryMasterData::stageNum, stageNum());
    // With the player's bonusNum at 3, a bonus numbered 3 or higher is open, while number 2 is
    // over and the normal stage is played instead.
    return bonus && bonus->bonusNum >= m_Deps.player.playerData().bonusNum ? bonus : nullptr;
}

const Row& NextStage::RowOrFirst(int Row::* field, int value, std::string_view complaint) const {
    if (const Row* row = m_Deps.stages.Find(field, value)) return *row;
    m_Deps.logger.Log(Format(complaint, value));
    // The table needs at least one row, since at(0) has nothing to return from an empty one. The
    // result refers into the table and is not a copy.
    return m_Deps.stages.dataList().at(0);
}

StageButtonViewData NextStage::ViewDataOf(int stageNum, DifficultyLevel level) const {
    return {stageNum, level, m_Deps.tasks.isViewedEnding(), m_Deps.player.playerData().consecutiveWins};
}

} // namespace Orlep
