#pragma once

#include "game/Data/PiecePosition.h"
#include "game/Data/PieceType.h"
#include "game/Data/TutorialType.h"

#include <string>
#include <vector>

namespace Engine {
class IAssets;
}

namespace Orlep::Puzzle {

/// The part of the HUD that an overlay points at. With Empty it lies on the board.
enum class UIPosition { Empty, Target, Hammer, Bow, Fireworks, Shuffle };

constexpr auto MemberNames(UIPosition) {
    return std::to_array<std::string_view>({"Empty", "Target", "Hammer", "Bow", "Fireworks", "Shuffle"});
}

struct PuzzleTutorialStep {
    /// The step waits for one action, and allows no other.
    bool control = false;
    UIPosition uiPosition = UIPosition::Empty;
    /// It opens the tutorial dialog instead of an overlay.
    bool openModal = false;
    /// The first and the last are the corners of the cells from which the action may start.
    std::vector<PiecePosition> basePositionList;
    /// The direction of the swap; (0, 0) for a tap.
    PiecePosition moveVector;
    /// The support item to choose, or Empty.
    PieceType useSupportItem = PieceType::Empty;
    /// The overlay's layout, if it has one.
    std::string viewName;
};

/// The script of one tutorial.
struct PuzzleTutorialStepList {
    TutorialType tutorialType = TutorialType::Empty;
    /// The kinds that spawn first, so that the later steps find the board that they expect.
    std::vector<PieceType> reserveGeneratePieceList;
    std::vector<PuzzleTutorialStep> step;
};

/// All scripts, from "master/PuzzleTutorialStep.json".
class PuzzleTutorialStepAsset {
public:
    explicit PuzzleTutorialStepAsset(const Engine::IAssets& assets);

    const std::vector<PuzzleTutorialStepList>& dataList() const { return m_DataList; }

private:
    std::vector<PuzzleTutorialStepList> m_DataList;
};

} // namespace Orlep::Puzzle
