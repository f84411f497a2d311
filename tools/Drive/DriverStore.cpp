/*
 * Builds a save at a chosen point of progress and starts the game from it. CreateSave fills the
 * save field by field, lets the caller's edit change it, and only then has LogProgress derive the
 * log records from the finished values, so that the records and the save agree. StartWithSave
 * writes the result and restarts the game on it; EnterStore adds the wait until the store is on
 * the screen.
 */
#include "game/Data/IdList.h"
#include "game/Economy/LogBundleDataRepository.h"
#include "game/Player/SaveDataUtility.h"
#include "game/Puzzle/Stage/IPuzzleSaveDataManager.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Server/LogDataManager.h"
#include "game/Server/LogUtility.h"
#include "tools/Drive/Driver.h"
#include "tools/Drive/StoreProgress.h"

namespace Orlep {

using Engine::Container;

namespace {

// Without AllDone, a tutorial counts as completed only when its stage lies strictly below the
// player's: at stage 5 a row of stage 4 is in and a row of stage 5 is not.
std::vector<TutorialType> CompletedTutorials(Container& services, const StoreProgress& progress) {
    std::vector<TutorialType> completed;
    const bool isAll = progress.tutorials == StoreProgress::Tutorials::AllDone;
    for (const TutorialMasterData& row : services.Get<MasterTable<TutorialMasterData>>()) {
        if (isAll || row.stageNum < progress.stageNum) completed.push_back(row.type);
    }
    // The table may have no row for Coin, so it is added here; the count keeps it from being
    // listed twice.
    if (isAll && std::ranges::count(completed, TutorialType::Coin) == 0) completed.push_back(TutorialType::Coin);
    return completed;
}

std::vector<FacilityId> EveryFacility() {
    std::vector<FacilityId> all;
    // The walk ends at the first number that is no member, so it relies on the ids running from 1
    // without a gap.
    for (int number = 1; IsMember(static_cast<FacilityId>(number)); ++number) all.push_back(FacilityId{number});
    std::erase(all, FacilityId::NOff);
    return all;
}

// Adds up all items of that coin, as a bundle may list it more than once; a bundle without it
// gives 0.
int CoinsOf(const LogStoreBundleData& bundle, LogItemId coin) {
    int coins = 0;
    for (const LogBundleItemData& item : bundle.itemList) coins += item.logItemId == coin ? item.amount : 0;
    return coins;
}

/// The back end believes no coins that a record only states, so they are bought for money, and what is too much is
/// spent.
void LogBalance(LogDataManager& log, const Engine::IClock& clock, const PlayerData& wallet) {
    using enum LogItemId;
    const LogBundleDataRepository bundles;
    const LogStoreBundleData& bundle = *bundles.Find(LogStoreBundleId::BundleCoin7);
    int freeCoin = LogItemUtility::GetInitialValue(FreeCoin);
    int paidCoin = LogItemUtility::GetInitialValue(PaidCoin);
    // Buys until both kinds of coin are covered, so either may overshoot. If a bundle held 100
    // free and 10 paid coins, a wallet of 250 and 0 reached from 0 and 0 would take three
    // purchases, to 300 and 30, and 50 and 30 would then be spent. The end relies on the bundle
    // holding some of each coin that is short.
    for (int purchase = 1; freeCoin < wallet.freeCoin || paidCoin < wallet.paidCoin; ++purchase) {
        // Saturating keeps a wallet near the largest int from overflowing the sum, and the loop
        // still ends there.
        freeCoin = AddSaturated(freeCoin, CoinsOf(bundle, FreeCoin));
        paidCoin = AddSaturated(paidCoin, CoinsOf(bundle, PaidCoin));
        // The record carries the running totals after this purchase, not the bundle's amounts, and
        // each purchase has an id of its own.
        log.AppendStorePurchaseItem(bundle.logStoreBundleId, {}, "store-" + std::to_string(purchase), clock.Now(),
                                    "USD", {{FreeCoin, freeCoin}, {PaidCoin, paidCoin}}, LogAction::Debug);
    }
    for (const auto [coin, logged, total] :
         {std::tuple(FreeCoin, freeCoin, wallet.freeCoin), {PaidCoin, paidCoin, wallet.paidCoin}}) {
        // After the loop neither total is below the wallet's, so the difference is what must go;
        // an exact match needs no record.
        if (logged > total) log.AppendConsumeItem(coin, logged - total, total, LogAction::Debug);
    }
}

/// The records that take a new player to the save's progress, as an honest game would have logged it: the back end
/// refuses stages that jump and coins that it cannot account for.
void LogProgress(Container& services, SaveData& save) {
    LogDataManager log(services.Get<Engine::IClock>(), services.Get<Engine::ILog>());
    log.Load(save.logData);
    // One record for each stage: stage 4 gives 2, 3 and 4, and stage 1 gives none.
    for (int stage = 2; stage <= save.playerData.stageNum; ++stage)
        log.AppendUpdateDataInt(LogDataId::StageNum, stage, LogAction::Debug);
    LogBalance(log, services.Get<Engine::IClock>(), save.playerData);
    // The rest of the progress, so that the back end's copy, which a handover or a malformed record makes the save,
    // holds it too.
    const PlayerData& player = save.playerData;
    for (const auto& [id, value] : {std::pair{LogDataId::StoryPoint, std::to_string(player.storyPoint)},
                                    {LogDataId::BonusNum, std::to_string(player.bonusNum)},
                                    {LogDataId::StreakNum, std::to_string(player.streakNum)},
                                    {LogDataId::Stamina, std::to_string(save.staminaData.stamina)},
                                    {LogDataId::CurrentChapter, std::to_string(save.taskProgressData.currentChapter)},
                                    {LogDataId::ReadedEpiosode, std::to_string(save.taskProgressData.readedEpisode)},
                                    {LogDataId::CompletedTutorialIds, JoinIds(save.completedTutorialTypeList)},
                                    {LogDataId::Season, std::to_string(static_cast<int>(save.season))},
                                    {LogDataId::FacilityIdList, JoinIds(save.facilityIdList)}}) {
        // A value that a new player has anyway is left out.
        if (value != LogUpdateDataUtility::GetInitialValue(id)) log.AppendUpdateData(id, value, LogAction::Debug);
    }
    save.logData = log.logData();
}

SaveData CreateSave(Container& services, const StoreProgress& progress) {
    SaveData save =
        SaveDataUtility::CreateInitialSaveData(std::make_shared<ServerData>(), {}, services.Get<Engine::IClock>());
    save.playerData.stageNum = progress.stageNum;
    save.playerData.freeCoin = progress.coins;
    save.playerData.storyPoint = progress.storyPoints;
    for (const auto& bonus : services.Get<MasterTable<BonusStageSummaryMasterData>>()) {
        // The stage itself counts here, and the maximum makes the order of rows irrelevant: with
        // bonus 1 at stage 10 and bonus 2 at stage 20, stage 15 gives 2.
        if (bonus.stageNum <= progress.stageNum)
            save.playerData.bonusNum = std::max(save.playerData.bonusNum, bonus.bonusNum + 1);
    }
    save.staminaData.stamina = progress.hearts;
    save.staminaData.recoverStartTime = save.saveTime;
    save.taskProgressData = {.currentChapter = progress.chapter, .readedEpisode = progress.chapter == 1 ? 1 : 0};
    save.storyPlayingData = {};
    save.season = progress.season;
    save.completedTutorialTypeList = CompletedTutorials(services, progress);
    if (progress.hasEveryFacility) save.facilityIdList = EveryFacility();

    constexpr float SecondsToFirstCustomer = 10;
    save.customerSpanData = CustomerSpanData{.spanTime = SecondsToFirstCustomer};
    // Runs after every default, so it can override any of them, and before the records are made
    // from the save.
    if (progress.edit) progress.edit(save);
    LogProgress(services, save);
    return save;
}

} // namespace

// Ends with Kill, not Restart, because a quit saves and would write the old game's state over the
// new save. Kill first waits for the writes asked for here. The scene is set before, as the next
// start reads the options.
void Driver::StartWithSave(const StoreProgress& progress) {
    options().scene = "Game";
    // A stage in play would be resumed, whatever the new save says.
    Get<Puzzle::IPuzzleSaveDataManager>().Clear();
    Get<ISaveDataAccessor>().Save(CreateSave(scope(), progress));
    Kill();
}

void Driver::EnterStore(const StoreProgress& progress) {
    constexpr double SecondsToSettle = 1;
    StartWithSave(progress);
    // Looks at the state again and again, so it skips the costly search for what can be touched.
    WaitUntil([&] { return state(GameState::Listing::WithoutTouchable).menu == MenuIndex::CandyStore; }, "the store");
    PassSeconds(SecondsToSettle);
}

} // namespace Orlep
