/*
 * Draws the state of the capsule machine and plays its turn. UpdateNums derives the texts, the
 * buttons and the visible capsules from one set of figures, and TurnGacha runs the animation
 * without touching those figures.
 */
#include "game/Screens/Collection/Gacha/GachaView.h"

#include "game/Data/PlayerData.h"

namespace Orlep {

namespace {

constexpr std::string_view s_ANIM_TURN = "GachaTurn";

} // namespace

void GachaView::SetBox(int chapterNum, std::string boxNameKey) {
    m_VersionText.SetArguments(chapterNum);
    m_LocalizeSetName.SetEntry("Collection", std::move(boxNameKey));
}

void GachaView::UpdateNums(GachaNums nums) {
    const bool isAffordable = nums.sp >= nums.cost;
    const bool isSoldOut = nums.ownedNum >= nums.boxNum;
    // Only the display is capped; whether the player can pay is judged by the full amount.
    m_SpText.SetText(std::to_string(std::min(nums.sp, PlayerViewData::s_SpViewMax)));
    m_SpText.SetColor(isAffordable ? m_SpNumDefaultColor : m_SpNumDisableColor);
    m_CountText.SetText(Format("{0} / {1}", nums.ownedNum, nums.boxNum));
    m_CostText.SetArguments(nums.cost);
    m_GachaButton.SetInteractable(isAffordable && !isSoldOut);
    m_TapButton.SetActive(isAffordable && !isSoldOut);
    m_Souldout.SetActive(isSoldOut);
    ShowCapsules(nums.ownedNum, nums.boxNum);
}

Task<> GachaView::TurnGacha() {
    // Lives in the coroutine's frame, so the hold lasts until the turn is over.
    const FullRate watched = loop().HoldFullRate();
    SetButtonsInteractable(false);
    m_DropCupsule.SetSprite(m_Random.Pick(m_CupsuleSprites).Require<std::string>("sprite"));
    m_GachaAnimator.SetTrigger(s_ANIM_TURN);
    // The state is checked as well as the time, because the trigger need not take effect at once
    // and the state before it may already stand at 1 or more.
    co_await WaitUntil(
        [this] { return m_GachaAnimator.IsInState(s_ANIM_TURN) && m_GachaAnimator.normalizedTime() >= 1; });
    // Enables the buttons whatever the figures are, so UpdateNums has to come after the turn to
    // have the last word.
    SetButtonsInteractable(true);
}

// The machine looks full until two thirds of the box have been drawn.
void GachaView::ShowCapsules(int ownedNum, int boxNum) {
    std::size_t shown = m_Capsules.size();
    // Multiplied out to avoid integer division: in a box of 30, 20 drawn gives 60 > 60 and stays
    // full, while 21 gives 63 > 60 and turns 10 capsules into 5.
    if (3 * ownedNum > 2 * boxNum) shown /= 2;
    if (ownedNum == boxNum) shown = 0;
    for (std::size_t index = 0; index < m_Capsules.size(); ++index) m_Capsules[index]->SetActive(index < shown);
}

void GachaView::SetButtonsInteractable(bool interactable) {
    for (ButtonBase* button : {&closeButton(), &maskButton(), &m_GachaButton, &m_TapButton, &m_CollectionButton})
        button->SetInteractable(interactable);
}

} // namespace Orlep
