/*
 * Dresses the stage window by building sprite names and choosing badges from one look word.
 */
#include "game/Screens/Puzzle/Dialogs/StageFrame.h"

#include "engine/Core/Format.h"
#include "framework/Common/ILogger.h"

namespace Orlep {

void StageFrame::SetLook(DifficultyLevel level, bool isChallenge) {
    const std::string_view look = isChallenge ? "Challenge" : LookOf(level);
    // On a Hard stage, a piece whose node is named Top asks for Frame_Hard_Top, so renaming a node
    // changes its sprite.
    for (Image* piece : m_Pieces) piece->SetSprite(Format("Frame_{0}_{1}", look, piece->node().name()));
    for (Node* badge : m_Badges) badge->SetActive(badge->name() == look);
}

std::string_view StageFrame::LookOf(DifficultyLevel level) const {
    switch (level) {
    case DifficultyLevel::Normal: return "Normal";
    case DifficultyLevel::Hard: return "Hard";
    case DifficultyLevel::SuperHard: return "SuperHard";
    default: m_Logger.Log(Format("不正な難易度です: {0}", level)); return "Normal";
    }
}

} // namespace Orlep
