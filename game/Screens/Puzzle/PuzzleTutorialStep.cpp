/*
 * Turns the authored tutorial scripts in JSON into the structs that the tutorial checker steps
 * through. The Fields tables pair JSON keys with members, nested from script to step to cell
 * position, and the asset's constructor reads the whole list in one go.
 */
#include "game/Screens/Puzzle/PuzzleTutorialStep.h"

#include "engine/Services/IAssets.h"
#include "game/Data/RecordJson.h"

namespace Orlep {

template <>
constexpr auto Fields<PiecePosition> = std::tuple{Field{"x", &PiecePosition::x}, Field{"y", &PiecePosition::y}};

// The keys belong to the data file, so a member can be renamed here while its key stays.
template <>
constexpr auto Fields<Puzzle::PuzzleTutorialStep> = std::tuple{
    Field{"m_Control", &Puzzle::PuzzleTutorialStep::control},
    Field{"m_UIPosition", &Puzzle::PuzzleTutorialStep::uiPosition},
    Field{"m_OpenModal", &Puzzle::PuzzleTutorialStep::openModal},
    Field{"m_BasePositionList", &Puzzle::PuzzleTutorialStep::basePositionList},
    Field{"m_MoveVector", &Puzzle::PuzzleTutorialStep::moveVector},
    Field{"m_UseSupportItem", &Puzzle::PuzzleTutorialStep::useSupportItem},
    Field{"m_ViewName", &Puzzle::PuzzleTutorialStep::viewName},
};

template <>
constexpr auto Fields<Puzzle::PuzzleTutorialStepList> = std::tuple{
    Field{"m_TutorialType", &Puzzle::PuzzleTutorialStepList::tutorialType},
    Field{"m_ReserveGeneratePieceList", &Puzzle::PuzzleTutorialStepList::reserveGeneratePieceList},
    Field{"m_Step", &Puzzle::PuzzleTutorialStepList::step},
};

Puzzle::PuzzleTutorialStepAsset::PuzzleTutorialStepAsset(const Engine::IAssets& assets) {
    const std::string path = "master/PuzzleTutorialStep.json";
    try {
        RecordJson::ForAuthoredData().Read(assets.ReadJson(path), m_DataList);
    } catch (const Engine::JsonError& error) {
        // The path goes in front so that the message names the file; other exception types pass
        // through unchanged.
        throw Engine::AssetError(path + ": " + error.what());
    }
}

} // namespace Orlep
