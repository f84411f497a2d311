/*
 * Declares the stage drawer, whose only lasting state besides a debug switch is the history of
 * drawn ids, newest first. The current stage is not stored apart: it is the front of that history.
 */
#pragma once

#include "game/Data/MasterTable.h"
#include "game/Player/IChallengeManager.h"

namespace Engine {
class Random;
}

namespace Corvane {
class ILogger;
}

namespace Orlep {

class ILogDataManager;

class ChallengeManager : public IChallengeManager {
public:
    static constexpr std::size_t s_MAX_HISTORY_CAPACITY = 100;

    struct Deps {
        Engine::Random& random;
        Corvane::ILogger& logger;
        const MasterTable<StageSummaryMasterData>& stages;
        ILogDataManager& actionLog;
    };

    explicit ChallengeManager(Deps deps) : m_Deps(deps) {}

    // Not const, because with an empty history it draws, records and logs a stage. Load the saved
    // history before asking.
    int currentStageId() override { return m_RecentStageIds.empty() ? SetNextStage() : m_RecentStageIds.front(); }
    const std::vector<int>& recentStageIds() const override { return m_RecentStageIds; }

    bool enableTestStage() const override { return m_EnableTestStage; }
    void SetEnableTestStage(bool enable) override { m_EnableTestStage = enable; }

    // Expects the newest id first. A list that is too long is trimmed at the next draw.
    void Load(std::vector<int> recentStageIds) override { m_RecentStageIds = std::move(recentStageIds); }
    int SetNextStage() override;

private:
    int Draw() const;

    Deps m_Deps;
    std::vector<int> m_RecentStageIds;
    bool m_EnableTestStage = false;
};

} // namespace Orlep
