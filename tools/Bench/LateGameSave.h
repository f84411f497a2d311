/*
 * Fills one SaveData from the single moment the caller passes in; the function itself reads no
 * clock. An initializer sets the single values, whose designated names must keep SaveData's
 * declaration order to compile, and loops then fill the longer id lists. The save benchmark keeps
 * the result as its record and replaces logData with its own action log before each save, so the
 * log set here is not the one written there.
 */
#pragma once

#include "game/Data/DatetimeFormat.h"
#include "game/Data/SaveData.h"

namespace Orlep {

/// A record of a game far along, in which nothing but the action log has its default value.
inline SaveData LateGameSave(Engine::LocalTime now) {
    using std::chrono::hours;
    // Gives the text of the moment that many hours from now, negative counts lying in the past:
    // in(-2) is two hours ago, in(0) is now itself. Fields that hold a time rather than text take
    // now + hours(n) directly.
    const auto in = [now](int count) { return DatetimeFormat::ToClientText(now + hours(count)); };
    SaveData save{
        .playerData = {11, 12, 13, 1014, 15, 2, 17, true, false, true, 18, 19},
        .staminaData = {1, in(0), false, in(1), in(2)},
        .itemStockData = {21, 22, 23, 24, 25, 26, 27, now + hours(3), now + hours(4), now + hours(5)},
        .taskProgressData = {12, 3, true},
        .storyPlayingData = {.storyId = 1203, .chapterId = 12},
        .collectedCoin = 31,
        .dailyAdStamina = 1,
        .dailyAdStock = 2,
        .customerDataList = {50,
                             {"0123456789abcdef0123456789abcdef", 4, CustomerData::State::Payment, false,
                              Season::Fall}},
        .customerSpanData = CustomerSpanData{4, 18, 0.1F, 2},
        .season = Season::Winter,
        .isViewedCollectionComplete = true,
        .saveTime = in(0),
        .dailyResetTime = in(0),
        .serverData = std::make_shared<ServerData>(ServerData{"012345678",
                                                              "device",
                                                              ServerData::MigrationState::Running,
                                                              "876543210",
                                                              "next",
                                                              in(-1),
                                                              "ja",
                                                              {41},
                                                              {42},
                                                              ServerData::DeleteAccountState::Running}),
        .logData = {{0, 0, 0, 0}, 51},
        .shopUserData = {{{61, 62, in(-2)}}, 1, 2, 3, 4, 5, 6, now + hours(6), now + hours(7), now + hours(8)},
        .lotteryUserData = {71, in(-3), true, in(-4), 72, in(-5), in(-6), {73, 74}, in(-7), true, in(-8), 2, in(9)},
    };
    for (int id = 1; id <= 21; ++id) save.facilityIdList.push_back(static_cast<FacilityId>(id));
    // Added from 49 down to 1, so this list is in descending order, unlike the facilities above.
    for (int id = 49; id >= 1; --id) save.completedTutorialTypeList.push_back(static_cast<TutorialType>(id));
    for (int id = 1; id <= 100; ++id) {
        // Multiples of nine, from 9 to 900.
        save.recentChallengeStageIds.push_back(id * 9);
        save.collectionStateData.ownedIds.insert(id);
        // Integer division gives 0, 1, 1, 2, 2 and so on up to 50, so id 0 is viewed without being
        // owned, and ids 51 to 100 are owned but not viewed.
        save.collectionStateData.viewedIds.insert(id / 2);
    }
    return save;
}

} // namespace Orlep
