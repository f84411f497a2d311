/*
 * Replaces services with plain structs whose public fields a test reads or fills. Some calls are
 * recorded in those fields or answered from them, and the other overrides do nothing or return a
 * fixed or default value. A recorded change is there as soon as the call returns, with no clock or
 * screen behind it. A test therefore sets the fields before the tested code runs and reads them
 * afterwards.
 */
#pragma once

#include "game/Player/ICandyStoreManager.h"
#include "game/Player/ICustomerManager.h"
#include "game/Player/IFacilityManager.h"
#include "game/Player/IGameInformationController.h"
#include "game/Save/IConfirmRepository.h"
#include "game/Save/ICustomerSpanManager.h"
#include "game/Save/IStoryPlayer.h"
#include "game/Save/IStoryRepository.h"
#include "game/Services/ILocalPushNotification.h"

#include <map>

namespace Orlep {

// Stand-ins for the screens' services that the player's controllers and the save manager talk to.

struct FakeTicker : IGameInformationController {
    // Keeps the keys of texts played directly, in call order; queued ones do not appear here.
    std::vector<std::string> shown;

    void PlayCommonText(const std::string& key, int) override { shown.push_back(key); }
    void QueueCommonText(const std::string&, int) override {}
    void PlayQueuedCommonText() override {}
    Engine::Task<> PlayAllQueuedCommonTextAsync() override { return {}; }
    void Clear() override {}
};

struct FakeCandyStore : ICandyStoreManager {
    // Repeats are kept, so an effect applied twice shows as two entries.
    std::vector<LogItemId> effects;

    void EffectShopItem(LogItemId id) override { effects.push_back(id); }
};

struct FakeShelves : IFacilityManager {
    std::vector<FacilityId> owned;
    std::pair<int, int> gauge;
    bool failsToLoad = false;

    const std::vector<FacilityId>& facilityIdList() const override { return owned; }
    void Load(std::vector<FacilityId> ids) override {
        // Throws before owned is touched, so the former list survives a failed load.
        if (failsToLoad) throw std::runtime_error("No shelves");
        owned = std::move(ids);
    }
    // Does not look for duplicates: an id added twice is stored twice.
    void AddFacility(FacilityId id) override { owned.push_back(id); }
    bool HasFacility(FacilityId id) const override { return std::ranges::count(owned, id) > 0; }
    void SetStockState(int stock, int max) override { gauge = {stock, max}; }

    void SetFacilityList(std::vector<FacilityView*>, std::vector<FacilityView*>) override {}
    void PlayAddAnimation(FacilityId) override {}
    void SetFacilityState(std::optional<std::vector<FacilityId>>) override {}
    // True even for an id that is not in owned; HasFacility is the one that looks there.
    bool IsInFacility(FacilityId) const override { return true; }
};

struct FakeCustomers : ICustomerManager {
    std::vector<CustomerSaveData> present;
    int carriedCoins = 0;
    // Kept apart from carriedCoins, so what a load passes in does not alter what
    // GetUncollectedCoin returns.
    int coinsOfferedAtLoad = 0;

    int GetUncollectedCoin() const override { return carriedCoins; }
    std::vector<CustomerSaveData> GetCustomerListForSave() const override { return present; }
    void Load(const std::vector<CustomerSaveData>& list, Engine::LocalTime, Season, int remainingCoin) override {
        // The list comes back unchanged from GetCustomerListForSave; the time and the season are
        // ignored.
        present = list;
        coinsOfferedAtLoad = remainingCoin;
    }

    Engine::Stream<CustomerPaymentResultData> onPayment() override { return {}; }
    Engine::Stream<std::string> onLeave() override { return {}; }
    Engine::Stream<Engine::LocalTime> onLoad() override { return {}; }
    void Add(Season, int) override {}
    void AddBackground(Season, int) override {}
    bool CheckUniqueGuid(const std::string&) const override { return true; }
    // Stays 0 whatever present holds.
    int GetCustomerNum() const override { return 0; }
    void Leave(const std::string&) override {}
    void ReLotteryCustomer(Season, int) override {}
};

struct FakeCustomerSpan : ICustomerSpanManager {
    CustomerSpanData data;

    const CustomerSpanData& customerSpanData() const override { return data; }
    // A save without this part keeps the present data instead of clearing it.
    void Load(const std::optional<CustomerSpanData>& saved) override { data = saved.value_or(data); }
    bool UpdateSpanTime() override { return false; }
    void AddCustomerCount() override {}
};

// One object answers for both interfaces, so callers of either see the same playing data.
struct FakeStory : IStoryRepository, IStoryPlayer {
    StoryPlayingData playing;
    int resumedStoryId = 0;

    StoryPlayingData storyPlayingData() const override { return playing; }
    void SetStoryPlayingData(StoryPlayingData data) override { playing = data; }
    // Copies the id that playing holds at this moment, so the story data has to be set before this
    // call.
    void Load() override { resumedStoryId = playing.storyId; }

    Engine::Stream<> onStoryEnd() override { return {}; }
    Engine::Stream<> onCloseLastEpInChapter() override { return {}; }
    Engine::Stream<> onCloseCurrentTaskLastEpInChapter() override { return {}; }
    bool isOpenByStoryList() const override { return false; }
    void SetOpenByStoryList(bool) override {}
    bool isLastEpisode() const override { return false; }
    bool isLastEpisodeInChapter() const override { return false; }
    void SetLoadId(int, int) override {}
    void SetPlayingTalkData(int, int) override {}
    const StoryData* GetStoryData() const override { return nullptr; }
    const EpisodeMasterData* GetEpisodeData() const override { return nullptr; }
    int GetChapterId() const override { return 0; }
    void SetLog(int) override {}
    std::vector<StoryLogData> CreateLog() const override { return {}; }
    void CallStoryEndCallback() override {}
};

struct FakeConfirm : IConfirmRepository {
    ConfirmInfo info;

    void SetInfo(ConfirmInfo modalInfo) override { info = std::move(modalInfo); }
    // The reference is to the live field, so a later SetInfo or Reset changes what its holder
    // sees.
    const ConfirmInfo& Get() const override { return info; }
    void Reset() override { info = {}; }
};

struct FakeReminders : ILocalPushNotification {
    std::map<int, int> delayById;

    void AddSchedule(const std::string&, const std::string&, int, int delay, const std::string&, int id) override {
        // Scheduling an id again replaces its delay and adds no second entry.
        delayById[id] = delay;
    }
    void RemoveSchedule(int id) override { delayById.erase(id); }

    Engine::Task<> RequestPermission() override { return {}; }
    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    // Leaves delayById as it is; RemoveSchedule is what takes entries out.
    void AllClear() override {}
    void AllClearNotified() override {}
};

} // namespace Orlep
