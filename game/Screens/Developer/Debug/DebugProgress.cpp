/*
 * Sets stages, story, furniture and collection to the values a developer enters. Methods that
 * change the stage write the player's data first and then let the store update itself, mostly
 * through MoveTo. Most changes are also logged with LogAction::Debug.
 */
#include "game/Screens/Developer/Debug/DebugProgress.h"

#include "game/Data/IdList.h"
#include "game/Data/ShopUserData.h"

namespace Orlep {

namespace {

// Stages from this number on are challenge stages; 1000 is still an ordinary one.
constexpr int FirstChallengeStage = 1001;
constexpr int ChapterAfterEnding = 13;

} // namespace

void DebugProgress::SetFacililty(int id) {
    std::vector<FacilityId> list;
    if (id > 0) {
        m_Deps.facilities.AddFacility(FacilityId{id});
        // Read back after the addition, because the log takes the whole list and not just the new
        // id.
        list = m_Deps.facilities.facilityIdList();
    } else {
        list = id < 0 ? std::vector{FacilityId::F, FacilityId::Ha} : EveryFacility();
        m_Deps.facilities.SetFacilityState(list);
    }
    m_Deps.log.AppendUpdateData(LogDataId::FacilityIdList, JoinIds(list), LogAction::Debug);
}

std::vector<FacilityId> DebugProgress::EveryFacility() const {
    std::vector<FacilityId> all;
    // Stops at the first number that is no member, so the ids must follow each other from 1
    // without a gap.
    for (int number = 1; IsMember(FacilityId{number}); ++number) all.push_back(FacilityId{number});
    // These two are left out as long as the shop's user data counts less than 1 for their effect.
    if (m_Deps.shop.shopUserData().effectDaruma < 1) std::erase(all, FacilityId::Daruma);
    if (m_Deps.shop.shopUserData().effectCat < 1) std::erase(all, FacilityId::Manekineko);
    return all;
}

void DebugProgress::SetStoryProgress(int chapter, int episode) {
    // Negative input becomes 0, and the fields not named here take their defaults.
    m_Deps.tasks.Load({.currentChapter = std::max(chapter, 0), .readedEpisode = std::max(episode, 0)});
    Log(LogDataId::CurrentChapter, m_Deps.tasks.currentChapter());
    Log(LogDataId::ReadedEpiosode, m_Deps.tasks.readEpisode());
}

void DebugProgress::SetCollection(int id) {
    ICollectionManager& collection = m_Deps.collection;
    if (id <= 0) {
        collection.SetAll(id == 0);
        if (id < 0) collection.SetViewedComplete(false);
    } else if (collection.IsOwned(id)) {
        collection.RemoveOwnedId(id);
    } else {
        collection.AddOwnedId(id);
    }
}

void DebugProgress::SetStage(int stageNum) {
    // Stage numbers start at 1, so 0 and negative input lead there.
    stageNum = std::max(stageNum, 1);
    MoveTo(stageNum, NextBonusAfter(stageNum));
    if (stageNum >= FirstChallengeStage) m_Deps.challenges.SetNextStage();
    m_Deps.tutorials.Reset(stageNum);
}

void DebugProgress::SetBonusStage(int bonusNum) {
    const auto& rows = m_Deps.bonusStages;
    auto row = std::ranges::find(rows, std::max(bonusNum, 1), &BonusStageSummaryMasterData::bonusNum);
    // An unknown number falls back to the table's first row. If the table is empty, nothing is
    // changed.
    if (row == rows.end()) row = rows.begin();
    if (row == rows.end()) return;
    MoveTo(row->stageNum, row->bonusNum);
    m_Deps.tutorials.Reset(row->stageNum);
}

void DebugProgress::ResetOnlyBonusStage() {
    m_Deps.player.playerData().bonusNum = 0;
    m_Deps.store.UpdateStage();
    Log(LogDataId::BonusNum, 0);
}

void DebugProgress::SetChallenge(int stageNum) {
    // Completes what comes before the challenges, namely furniture, collection and story, and then
    // moves to the stage, which is raised to 1001 if it is lower.
    SetFacililty(0);
    SetCollection(0);
    m_Deps.tasks.Load({.currentChapter = ChapterAfterEnding, .isViewedEnding = true});
    stageNum = std::max(stageNum, FirstChallengeStage);
    MoveTo(stageNum, NextBonusAfter(stageNum));
    m_Deps.tutorials.Reset(stageNum);
}

void DebugProgress::SetConsecutiveWins(int wins) {
    PlayerData& player = m_Deps.player.playerData();
    // Wins belong to challenge stages, so a player on an earlier stage is moved to the first one,
    // with all that SetChallenge changes. The wins are written after that.
    if (player.stageNum < FirstChallengeStage) SetChallenge(FirstChallengeStage);
    player.consecutiveWins = std::max(wins, 0);
    m_Deps.store.UpdateStage();
    Log(LogDataId::ConsecutiveWins, player.consecutiveWins);
}

void DebugProgress::EnableTestStage(bool enable) {
    m_Deps.challenges.SetEnableTestStage(enable);
    m_Deps.challenges.SetNextStage();
    m_Deps.store.UpdateStage();
}

void DebugProgress::ResetTutorial() {
    m_Deps.tutorials.Reset(-1);
    m_Deps.log.AppendUpdateData(LogDataId::CompletedTutorialIds, "", LogAction::Debug);
}

int DebugProgress::NextBonusAfter(int stageNum) const {
    // If bonus 1 came at stage 10 and bonus 2 at stage 20, stage 15 would give 2, stage 20 would
    // give 3 and stage 5 would give 1. Taking the maximum makes the order of the rows irrelevant.
    int last = 0;
    for (const BonusStageSummaryMasterData& row : m_Deps.bonusStages) {
        if (row.stageNum <= stageNum) last = std::max(last, row.bonusNum);
    }
    return last + 1;
}

void DebugProgress::MoveTo(int stageNum, int bonusNum) {
    // Both numbers are written before UpdateStage, which is not given them.
    m_Deps.player.playerData().stageNum = stageNum;
    m_Deps.player.playerData().bonusNum = bonusNum;
    m_Deps.store.UpdateStage();
    Log(LogDataId::StageNum, stageNum);
    Log(LogDataId::BonusNum, bonusNum);
}

} // namespace Orlep
