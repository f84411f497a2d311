#pragma once

#include "game/Data/SupportItemId.h"

#include <optional>
#include <vector>

namespace Orlep {

class ITutorialManager;

struct RewardData {
    int coin = 0;
    int storyPoint = 0;

    bool operator==(const RewardData&) const = default;
};

/// The stage being started or played, shared by the store, the stage dialogs and the puzzle page. Not saved.
class PuzzlePlayData {
public:
    explicit PuzzlePlayData(const ITutorialManager& tutorials) : m_Tutorials(tutorials) {}

    int stageNum() const { return m_StageNum; }
    int stageId() const { return m_StageId; }
    bool isBonus() const { return m_IsBonus; }
    bool isChallenge() const { return m_IsChallenge; }
    const std::vector<SupportItemId>& selectedSupportItemList() const { return m_SelectedSupportItemList; }
    /// What the stage-clear dialog granted, until the store has shown it.
    const std::optional<RewardData>& reward() const { return m_Reward; }
    /// The coins that the puzzle page counted at the clear.
    const std::optional<RewardData>& rewardTmp() const { return m_RewardTmp; }
    int movesLeft() const { return m_MovesLeft; }

    bool enableActiveHammer() const { return m_EnableActiveHammer; }
    bool enableActiveArrow() const { return m_EnableActiveArrow; }
    bool enableActiveHanabi() const { return m_EnableActiveHanabi; }
    bool enableActiveShuffle() const { return m_EnableActiveShuffle; }

    void SetPlayData(int stageNum, int stageId, std::vector<SupportItemId> supportItems, bool isBonus,
                     bool isChallenge);
    void AddSupportItem(SupportItemId item) { m_SelectedSupportItemList.push_back(item); }
    void SetReward(std::optional<RewardData> reward) { m_Reward = reward; }
    void SetRewardTmp(std::optional<RewardData> reward) { m_RewardTmp = reward; }
    void SetMovesLeft(int moves) { m_MovesLeft = moves; }

    /// Allows each board item only if the store's tutorial for it is completed.
    void UpdateEnableActiveItems();

private:
    const ITutorialManager& m_Tutorials;
    int m_StageNum = 0;
    int m_StageId = 0;
    bool m_IsBonus = false;
    bool m_IsChallenge = false;
    std::vector<SupportItemId> m_SelectedSupportItemList;
    std::optional<RewardData> m_Reward;
    std::optional<RewardData> m_RewardTmp;
    int m_MovesLeft = 0;
    bool m_EnableActiveHammer = true;
    bool m_EnableActiveArrow = true;
    bool m_EnableActiveHanabi = true;
    bool m_EnableActiveShuffle = true;
};

} // namespace Orlep
