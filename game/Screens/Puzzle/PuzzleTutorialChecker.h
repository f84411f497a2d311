#pragma once

#include "game/Screens/Common/IPuzzleTutorialRepository.h"
#include "game/Screens/Puzzle/PuzzleTutorialStep.h"

namespace Corvane {
class ILogger;
}

namespace Orlep::Puzzle {

/// Follows the script of the stage's tutorial, and says which actions its current step allows.
/// Without a script, or once its steps are used up, everything is allowed.
class PuzzleTutorialChecker {
public:
    PuzzleTutorialChecker(const IPuzzleTutorialRepository& repository, const PuzzleTutorialStepAsset& asset,
                          Corvane::ILogger& logger)
        : m_Repository(repository), m_StepList(asset.dataList()), m_Logger(logger) {}

    void Init() { m_Step = 0; }
    void AddStep();
    /// The current step, or null.
    const PuzzleTutorialStep* Get() const;
    std::vector<PieceType> GetReserveGeneratePieceList() const;

    /// A swap, of either piece of the pair, or with (0, 0) a tap.
    bool Check(PiecePosition basePosition, PiecePosition swapVector) const;
    /// The choice of a support item.
    bool Check(PieceType useSupportItem) const;
    /// Whether the step waits for an action, and so blocks all other controls.
    bool CheckAnotherControl() const { return ControlStep() != nullptr; }
    /// Whether the stage has a script at all.
    bool CheckTutorialNow() const { return ActiveScript() != nullptr; }

private:
    const PuzzleTutorialStepList* ActiveScript() const;
    const PuzzleTutorialStep* CurrentStep() const;
    const PuzzleTutorialStep* ControlStep() const;

    const IPuzzleTutorialRepository& m_Repository;
    const std::vector<PuzzleTutorialStepList>& m_StepList;
    Corvane::ILogger& m_Logger;
    std::size_t m_Step = 0;
};

} // namespace Orlep::Puzzle
