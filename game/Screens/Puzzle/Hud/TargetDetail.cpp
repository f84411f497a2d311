/*
 * Keeps one target of the stage on the HUD. Set and SubCount both pass through ShowCount, so the
 * stored count, its text and the tick agree after each change.
 */
#include "game/Screens/Puzzle/Hud/TargetDetail.h"

#include "game/Screens/Puzzle/Hud/PuzzleSpriteGetter.h"

namespace Orlep::Puzzle {

void TargetDetail::Set(const StageTarget& target) {
    m_PieceType = target.pieceType;
    m_Icon.SetSprite(PuzzleSpriteGetter::GetTargetSprite(target.pieceType));
    ShowCount(target.count);
}

void TargetDetail::SubCount() {
    if (m_Count < 1) return;
    ShowCount(m_Count - 1);
    m_Pop.Play();
}

void TargetDetail::ShowCount(int count) {
    m_Count = count;
    m_CountText.SetText(std::to_string(count));
    m_ClearMark.SetActive(count < 1);
}

} // namespace Orlep::Puzzle
