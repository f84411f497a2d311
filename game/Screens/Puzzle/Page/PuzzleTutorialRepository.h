/*
 * Remembers the tutorial type that was set last, in memory only and without checking it, and
 * answers Empty until one is set.
 */
#pragma once

#include "game/Screens/Common/IPuzzleTutorialRepository.h"

namespace Orlep::Puzzle {

class PuzzleTutorialRepository final : public IPuzzleTutorialRepository {
public:
    TutorialType tutorialType() const override { return m_TutorialType; }
    void SetTutorialType(TutorialType type) override { m_TutorialType = type; }

private:
    TutorialType m_TutorialType = TutorialType::Empty;
};

} // namespace Orlep::Puzzle
