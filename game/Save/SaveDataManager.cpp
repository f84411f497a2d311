#include "game/Save/SaveDataManager.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"
#include "game/Data/DatetimeFormat.h"
#include "game/Data/ITutorialManager.h"
#include "game/Economy/ILotteryDataManager.h"
#include "game/Player/IChallengeManager.h"
#include "game/Player/ICollectionManager.h"
#include "game/Player/ICustomerManager.h"
#include "game/Player/IDailyManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/IItemStockController.h"
#include "game/Player/IPlayerDataController.h"
#include "game/Player/ISeasonManager.h"
#include "game/Player/IShopUserDataController.h"
#include "game/Player/IStaminaController.h"
#include "game/Player/ITaskController.h"
#include "game/Save/ICustomerSpanManager.h"
#include "game/Save/ISaveDataAccessor.h"
#include "game/Save/IStoryPlayer.h"
#include "game/Save/IStoryRepository.h"
#include "game/Save/SaveDataWriter.h"
#include "game/Server/ILogDataManager.h"
#include "game/Server/IServerController.h"

namespace Orlep {

bool SaveDataManager::Save() {
    if (!m_LoadEnd) {
        m_Deps.logger.Log("読み込み前なので保存しない");
        return false;
    }
    m_OnBeforeSave.Publish();
    if (m_ServerSaveData) return m_Deps.writer.WriteServerCopy(*m_ServerSaveData, m_Deps.server.serverData());
    return SaveControllers();
}

bool SaveDataManager::isBehind() const {
    return m_Deps.writer.isBehind();
}

void SaveDataManager::Load() {
    m_LoadEnd = false;
    if (const auto record = m_Deps.accessor.Load(false)) {
        Distribute(WithinBounds(*record));
        m_ServerSaveData.reset();
    }
    m_LoadEnd = true;
}

bool SaveDataManager::Reset(std::shared_ptr<ServerData> serverData, LogData logData) {
    m_ServerSaveData.reset();
    // When the file still holds the old game, the player goes on with it and must be able to save.
    if (!m_Deps.writer.WriteNewGame(std::move(serverData), std::move(logData))) return false;
    m_LoadEnd = false;
    return true;
}

void SaveDataManager::SetServerSaveData(std::optional<UserDataDelivery> serverSaveData) {
    m_ServerSaveData = std::move(serverSaveData);
}

bool SaveDataManager::SaveControllers() {
    // The record is dated now, so its counters have to be today's.
    m_Deps.day.CheckChangeDay();

    const SaveData record = Gather();
    if (m_Deps.writer.Write(record)) return true;
    // The next scene starts from the cache. A full disk should not cost the progress while the game still runs.
    m_Deps.accessor.Cache(record);
    return false;
}

SaveData SaveDataManager::Gather() const {
    return {
        .playerData = m_Deps.player.playerData(),
        .staminaData = m_Deps.stamina.staminaData(),
        .itemStockData = m_Deps.items.itemStockData(),
        .taskProgressData = m_Deps.tasks.taskProgressData(),
        .facilityIdList = m_Deps.facilities.facilityIdList(),
        .storyPlayingData = m_Deps.story.storyPlayingData(),
        .collectedCoin = m_Deps.day.collectedCoin(),
        .dailyAdStamina = m_Deps.day.dailyAdStamina(),
        .dailyAdStock = m_Deps.day.dailyAdStock(),
        .customerDataList = m_Deps.customers.GetCustomerListForSave(),
        .customerSpanData = m_Deps.customerSpan.customerSpanData(),
        .season = m_Deps.season.current(),
        .collectionStateData = m_Deps.collection.collectionStateData(),
        .isViewedCollectionComplete = m_Deps.collection.isViewedComplete(),
        .completedTutorialTypeList = m_Deps.tutorials.completedTutorialTypeList(),
        .recentChallengeStageIds = m_Deps.challenges.recentStageIds(),
        .saveTime = DatetimeFormat::ToClientText(m_Deps.clock.Now()),
        .dailyResetTime = DatetimeFormat::ToClientText(m_Deps.day.resetTime()),
        .serverData = m_Deps.server.serverData(),
        .logData = m_Deps.actionLog.logData(),
        .shopUserData = m_Deps.shop.shopUserData(),
        .lotteryUserData = *m_Deps.offers.lotteryUserData(),
    };
}

// A balance below zero can only come from an edited or damaged file, and would play on as a debt; a stage before the
// first would leave nothing to open.
SaveData SaveDataManager::WithinBounds(SaveData record) const {
    const auto clamp = [this](int& balance, std::string_view name) {
        if (balance >= 0) return;
        m_Deps.logger.Log(Engine::Format("The save held {0} {1}, which count as none", balance, name));
        balance = 0;
    };
    clamp(record.playerData.paidCoin, "paid coins");
    clamp(record.playerData.freeCoin, "free coins");
    clamp(record.staminaData.stamina, "hearts");
    ItemStockData& items = record.itemStockData;
    for (auto [count, name] : {std::pair{&items.activeHammer, "hammers"},
                               {&items.activeArrow, "arrows"},
                               {&items.activeHanabi, "fireworks"},
                               {&items.activeShuffle, "shuffles"},
                               {&items.supportRocket, "rockets"},
                               {&items.supportBomb, "bombs"},
                               {&items.supportRainbow, "rainbows"}})
        clamp(*count, name);
    for (auto [stage, name] :
         {std::pair{&record.playerData.stageNum, "stage"}, {&record.playerData.bonusNum, "bonus stage"}}) {
        if (*stage >= 1) continue;
        m_Deps.logger.Log(Engine::Format("The save held {0} {1}, which counts as the first", name, *stage));
        *stage = 1;
    }
    record.playerData.UpdateView();
    return record;
}

void SaveDataManager::Distribute(const SaveData& record) {
    const Engine::LocalTime saveTime = DatetimeFormat::ParseOrEarliest(record.saveTime, m_Deps.clock);
    m_Deps.logger.Log("保存された時間:" + saveTime.ToString("MM/dd/yyyy HH:mm:ss"));

    m_Deps.season.Load(record.season, saveTime);
    m_Deps.player.SetPlayerData(record.playerData);
    m_Deps.items.Load(record.itemStockData);
    m_Deps.tasks.Load(record.taskProgressData);
    m_Deps.facilities.Load(record.facilityIdList);
    m_Deps.story.SetStoryPlayingData(record.storyPlayingData);
    m_Deps.storyPlayer.Load();
    m_Deps.customerSpan.Load(record.customerSpanData);
    m_Deps.collection.Load(record.collectionStateData, record.isViewedCollectionComplete);
    m_Deps.tutorials.Load(record.completedTutorialTypeList);
    m_Deps.challenges.Load(record.recentChallengeStageIds);
    m_Deps.server.Load(record.serverData);
    m_Deps.actionLog.Load(record.logData);
    m_Deps.shop.Load(record.shopUserData);
    m_Deps.offers.Load(std::make_shared<LotteryUserData>(record.lotteryUserData));

    // These come last: the hearts and the day read the shop's effects, a new day is logged, and the customers share
    // what the day has left.
    m_Deps.stamina.Load(record.staminaData);
    // The save's time goes back with the clock; the day's start that the counters saw does not.
    const Engine::LocalTime countersTime =
        record.dailyResetTime.empty() ? saveTime : DatetimeFormat::ParseOrEarliest(record.dailyResetTime, m_Deps.clock);
    m_Deps.day.Load(countersTime, record.collectedCoin, record.dailyAdStamina, record.dailyAdStock);
    m_Deps.customers.Load(record.customerDataList, saveTime, record.season, m_Deps.day.GetRemainingCoin());
}

} // namespace Orlep
