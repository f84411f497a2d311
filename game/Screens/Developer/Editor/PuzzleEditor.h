#pragma once

#include "game/Data/GenerateType.h"
#include "game/Data/SelectPieceData.h"
#include "game/Screens/Common/MenuBase.h"

namespace Engine {
class Random;
}

namespace Orlep::Puzzle {
class IPuzzleRepository;
class PieceData;
class PieceHeightData;
class PuzzleController;
} // namespace Orlep::Puzzle

namespace Orlep::Editor {

class EditorMessages;
class IPuzzleEditorPresenter;
class IPuzzleEditorRepository;

/// The editor's page. It stores what the author does on the board, and hands the stage to the puzzle page for a test.
class PuzzleEditor final : public MenuBase {
public:
    struct Deps {
        const ScreenContext& context;
        IPuzzleEditorPresenter& presenter;
        IPuzzleEditorRepository& repository;
        Puzzle::IPuzzleRepository& puzzleRepository;
        Puzzle::PuzzleController& controller;
        EditorMessages& messages;
        Engine::Random& random;
    };

    explicit PuzzleEditor(Deps deps);

    Task<> Begin() override;
    Task<> Close() override;

    /// Places a piece, or erases its footprint.
    void Set(PiecePosition cell, const SelectPieceData& data);

private:
    Puzzle::PieceData& board() const;
    void EditCell(PiecePosition cell, const std::function<void(Puzzle::PieceHeightData&)>& edit);
    void SetGenerate(PiecePosition cell, GenerateType type);
    void ChangeGeneratePattern(PiecePosition cell);
    void ChangeStageSize(PiecePosition size);
    std::optional<std::string> FindFault() const;
    void StartTest();

    Deps m_Deps;
};

} // namespace Orlep::Editor
