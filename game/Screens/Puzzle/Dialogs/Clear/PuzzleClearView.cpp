/*
 * Fills the clear dialog with a stage's rewards, and plays its sound and character animation when
 * it opens.
 */
#include "game/Screens/Puzzle/Dialogs/Clear/PuzzleClearView.h"

#include "engine/Core/Format.h"
#include "framework/Audio/IAudioPlayer.h"
#include "game/Data/SoundNameKeys.h"

namespace Orlep {

void PuzzleClearView::Setup(const RewardData& reward) {
    m_CoinText.SetText(Format("×{0}", reward.coin));
    m_StoryPointText.SetText(Format("×{0}", reward.storyPoint));
    // Zero story points hide the whole group, so "×0" is not shown for them.
    m_StoryPointGroup.SetActive(reward.storyPoint > 0);
}

Task<> PuzzleClearView::Open() {
    m_Deps.audio.PlaySE(SoundNameKeys::sePuzzleCongratulations);
    const Task<> opening = ModalViewBase::Open();
    m_Grandma.Play("Puzzle_yorokobu");
    return opening;
}

} // namespace Orlep
