/*
 * Takes over the stage choice as one set and copies tutorial completion into the board item flags.
 * The flags are a snapshot: they start as true, and a tutorial completed later shows in them only
 * after another UpdateEnableActiveItems.
 */
#include "game/Data/PuzzlePlayData.h"

#include "game/Data/ITutorialManager.h"

namespace Orlep {

// Leaves the rewards, the moves left and the board item flags as they were.
void PuzzlePlayData::SetPlayData(int stageNum, int stageId, std::vector<SupportItemId> supportItems, bool isBonus,
                                 bool isChallenge) {
    m_StageNum = stageNum;
    m_StageId = stageId;
    m_SelectedSupportItemList = std::move(supportItems);
    m_IsBonus = isBonus;
    m_IsChallenge = isChallenge;
}

void PuzzlePlayData::UpdateEnableActiveItems() {
    m_EnableActiveHammer = m_Tutorials.IsCompleted(TutorialType::Hammer_Candy);
    m_EnableActiveArrow = m_Tutorials.IsCompleted(TutorialType::Arrow_Candy);
    m_EnableActiveHanabi = m_Tutorials.IsCompleted(TutorialType::Fireworks_Candy);
    m_EnableActiveShuffle = m_Tutorials.IsCompleted(TutorialType::Shuffle_Candy);
}

} // namespace Orlep
