/*
 * One factory template serves the tuning values and the tables alike, so another table needs only
 * its row type in the list in RegisterData.
 */
#include "game/Data/RegisterData.h"

#include "engine/Core/Container.h"
#include "engine/Services/IAssets.h"
#include "game/Data/MasterTable.h"
#include "game/Data/Parameter.h"
#include "game/Data/ServiceSdkIds.h"

namespace Orlep {

namespace {

template <typename Asset>
void AddAsset(Engine::Container& root) {
    // Loading waits until the factory runs, and takes IAssets from the scope passed in, so that
    // scope must be able to supply it by then.
    root.AddFactory<Asset>(
        [](Engine::Container& scope) { return std::make_unique<Asset>(Asset::Load(scope.Get<Engine::IAssets>())); });
}

// The fold calls AddAsset once for each row type, in the order listed.
template <typename... Rows>
void AddTables(Engine::Container& root) {
    (AddAsset<MasterTable<Rows>>(root), ...);
}

} // namespace

void RegisterData(Engine::Container& root) {
    root.Add<ServiceSdkIds>();
    AddAsset<Parameter>(root);
    AddTables<StageSummaryMasterData, BonusStageSummaryMasterData, StreakMasterData, ChapterMasterData,
              EpisodeMasterData, StoryData, TaskMasterData, StockOrderMasterData, CustomerMasterData,
              CollectionMasterData, GachaMasterData, TutorialMasterData>(root);
}

} // namespace Orlep
