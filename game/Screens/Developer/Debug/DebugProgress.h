#pragma once

#include "game/Data/ITutorialManager.h"
#include "game/Data/MasterData.h"
#include "game/Data/MasterTable.h"
#include "game/Player/IChallengeManager.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/ITaskController.h"
#include "game/Screens/Common/ICandyStoreGameMenu.h"
#include "game/Server/ILogDataManager.h"

namespace Orlep {

/// The debug effects that move the player along the game: stages, story, furniture and collection.
class DebugProgress {
public:
    struct Deps {
        IPlayerDataController& player;
        IFacilityManager& facilities;
        ICandyStoreGameMenu& store;
        ITaskController& tasks;
        ICollectionManager& collection;
        const MasterTable<BonusStageSummaryMasterData>& bonusStages;
        ITutorialManager& tutorials;
        ILogDataManager& log;
        IShopUserDataController& shop;
        IChallengeManager& challenges;
    };

    explicit DebugProgress(Deps deps) : m_Deps(deps) {}

    /// Below 0 those of a new store, 0 all of them, above 0 one more.
    void SetFacililty(int id);
    void SetStoryProgress(int chapter, int episode);
    /// Below 0 none, 0 all of them, above 0 that entry comes or goes.
    void SetCollection(int id);
    void SetStage(int stageNum);
    void SetBonusStage(int bonusNum);
    void ResetOnlyBonusStage();
    void SetChallenge(int stageNum);
    void SetConsecutiveWins(int wins);
    void EnableTestStage(bool enable);
    void ResetTutorial();

private:
    std::vector<FacilityId> EveryFacility() const;
    int NextBonusAfter(int stageNum) const;
    void MoveTo(int stageNum, int bonusNum);
    void Log(LogDataId id, int value) { m_Deps.log.AppendUpdateDataInt(id, value, LogAction::Debug); }

    Deps m_Deps;
};

} // namespace Orlep
