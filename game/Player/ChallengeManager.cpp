/*
 * Draws the next challenge stage and remembers it. Draw fills a pool with the normal stages and
 * takes out the recent ones, then SetNextStage puts the result at the front of the history, trims
 * it and logs it.
 */
#include "game/Player/ChallengeManager.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "game/Data/ConstantParams.h"
#include "game/Data/IdList.h"
#include "game/Data/RandomEntry.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

int ChallengeManager::SetNextStage() {
    const int stageId = Draw();
    // This must run before the insertion below, after which the id would always be found.
    if (std::ranges::count(m_RecentStageIds, stageId) > 0)
        m_Deps.logger.Log("直近100件で選ばれたことのあるステージが抽選されました");

    m_RecentStageIds.insert(m_RecentStageIds.begin(), stageId);
    // The newest is in front, so cutting the tail from 101 to 100 drops the oldest.
    if (m_RecentStageIds.size() > s_MAX_HISTORY_CAPACITY) m_RecentStageIds.resize(s_MAX_HISTORY_CAPACITY);

    m_Deps.logger.Log(Engine::Format("ChallengeStageId={0}", stageId));
    m_Deps.actionLog.AppendUpdateData(LogDataId::RecentChallengeIds, JoinIds(m_RecentStageIds), LogAction::Init);
    return stageId;
}

int ChallengeManager::Draw() const {
    RandomEntry pool;
    for (const StageSummaryMasterData& stage : m_Deps.stages) {
        // The stage number decides who may enter, but the pool and the history hold stage ids.
        if (stage.stageNum <= ConstantParams::s_LAST_NORMAL_STAGE) pool.Add(stage.stageId, 1);
    }
    for (const int recentId : m_RecentStageIds) pool.Delete(recentId);
    return pool.Get(m_Deps.random);
}

} // namespace Orlep
