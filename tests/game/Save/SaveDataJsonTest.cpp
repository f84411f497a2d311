/*
 * Pins the JSON text of a save: its keys and their order, the spelling of its times, and what a
 * reader forgives. Records go through WriteSaveData and ReadSaveData alone, without files or
 * cipher, and the virtual clock gives them the moment and the time zone.
 */
#include "game/Save/SaveDataJson.h"
#include "engine/Core/Json.h"
#include "platform/Headless/VirtualClock.h"
#include "tools/Bench/LateGameSave.h"

#include <gmock/gmock.h>

namespace Orlep {

namespace {

using namespace std::chrono_literals;
using Engine::Json;

// Players' files hold these keys, in these forms.
TEST(SaveFormat, KeepsItsKeysAndSpellings) {
    const Platform::VirtualClock clock;
    SaveData save = LateGameSave(clock.Now());
    // An unset moment and an absent record have forms of their own: the limit is written as the
    // year 1 without an offset, the customer span still as an object with four members.
    save.itemStockData.infiniteBombLimit = {};
    save.customerSpanData.reset();
    const Json json = Json::Parse(WriteSaveData(save, clock));

    std::string keys;
    // Keys are joined in the order they were written, so a moved key fails as a renamed one does.
    for (const auto& member : json.members()) keys += member.first + ' ';
    EXPECT_EQ(keys, "m_PlayerData m_StaminaData m_ItemStockData m_TaskProgressData m_FacilityIdList m_StoryPlayingData "
                    "m_CollectedCoin m_DailyAdStamina m_DailyAdStock m_CustomerList m_CustomerSpanData m_Season "
                    "m_CollectionStateData m_IsViewedCollectionComplete m_CompletedTutorialTypeList "
                    "m_RecentChallengeStageIds m_SaveTime m_DailyResetTime m_ServerData m_LogData m_ShopUserData "
                    "m_LotteryUserData m_Version ");
    EXPECT_EQ(json["m_StoryPlayingData"].Dump(), R"({"m_ChapterId":12,"m_StoryId":1203})");
    EXPECT_EQ(json["m_LogData"].Dump(),
              R"({"m_SerializedLogList":[0,0,0,0],"m_LogIdCounter":51,"m_SerializedRefusedLogList":[]})");
    EXPECT_EQ(json["m_Season"].asInt(), 4);
    EXPECT_EQ(json["m_CustomerSpanData"].members().size(), 4U);
    // Times have several spellings, which must not be mixed up: with an offset, without one when
    // unset, and as 14 digits for the subscription.
    EXPECT_EQ(json["m_ItemStockData"]["m_StrInfiniteRocketLimit"].asString(), "2026-06-15T15:00:00.0000000+09:00");
    EXPECT_EQ(json["m_ItemStockData"]["m_StrInfiniteBombLimit"].asString(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(json["m_ShopUserData"]["m_SubscriptionMove3Limit"].asString(), "20260615200000");
}

TEST(SaveFormat, AnUnlimitedItemEndsAtTheSameMomentInAnotherTimeZone) {
    Platform::VirtualClock clock;
    const std::string text = WriteSaveData({.itemStockData = {.infiniteRocketLimit = clock.Now() + 1500ms}}, clock);
    // The zone goes from +9:00 to -3:30 between writing and reading. The written offset keeps the
    // moment the same, and the extra 500 ms would show a lost fraction.
    clock.SetOffset(-210min);
    const SaveData moved = ReadSaveData(text, clock);
    EXPECT_EQ(moved.itemStockData.infiniteRocketLimit, clock.Now() + 1500ms);
    EXPECT_EQ(ReadSaveData(WriteSaveData(moved, clock), clock).itemStockData, moved.itemStockData);
}

TEST(SaveFormat, ForgivesMissingAndUnknownKeysBesideTheRecordsThatEverySaveHolds) {
    const Platform::VirtualClock clock;
    const SaveData save = ReadSaveData(R"({"m_Later":1,"m_PlayerData":{"m_StageNum":4,"m_Later":2},"m_StaminaData":{},
        "m_ItemStockData":{},"m_TaskProgressData":{},"m_ServerData":{},"m_ShopUserData":{"m_EffectCat":1},
        "m_CollectionStateData":{"m_OwnedIdList":[5,3,5]}})",
                                       clock);
    EXPECT_EQ(save.playerData.stageNum, 4);
    EXPECT_EQ(save.shopUserData, ShopUserData{.effectCat = 1});
    // [5,3,5] is read as 3, 5: sorted, and the duplicate dropped.
    EXPECT_THAT(save.collectionStateData.ownedIds, testing::ElementsAre(3, 5));
    EXPECT_EQ(*save.serverData, ServerData{});
    // The same shop record fails without the records that every save holds.
    EXPECT_THROW(ReadSaveData(R"({"m_ShopUserData":{"m_EffectCat":1}})", clock), Engine::JsonError);
}

} // namespace

} // namespace Orlep
