#pragma once

#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Stage/StageData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane {
class ILogger;
}

namespace Orlep::Puzzle {

class BubbleGimmickController;
struct EditorFiles;
class PuzzlePieceFallController;
class PuzzleUtil;

/// Turns a stage into a puzzle that can be played: new pieces with new ids, every Random cell filled without a
/// match, and the cells of blocks and connected obstacles linked. It also reads and writes the editor's files.
class PuzzleStageCreater {
public:
    struct Deps {
        Corvane::ILogger& logger;
        PuzzleUtil& util;
        PuzzlePieceFallController& fallController;
        BubbleGimmickController& bubbles;
    };

    /// Pieces by column, row and layer; null and missing entries are free slots.
    using PieceLists = std::vector<std::vector<std::vector<PiecePtr>>>;

    explicit PuzzleStageCreater(Deps deps) : m_Deps(deps) {}

    /// Replaces the puzzle by a new one. Raises std::runtime_error when the Random cells cannot be filled.
    void Create(PuzzleData& puzzleData, const StageData& stageData);
    /// Replaces only the board.
    void Create(PuzzleData& puzzleData, const PieceData& source);
    /// A test board of random standard pieces, matches and all.
    void Create(PuzzleData& puzzleData, int width, int height);
    /// A test board, neither filled nor linked.
    void Create(PuzzleData& puzzleData, const PieceLists& pieces);
    /// Makes a board from the suspend file playable: new ids, nothing in motion, and all links rebuilt.
    void InitParentConnect(PuzzleData& puzzleData);

    static StageData Load(std::string_view json);
    /// The name is the stage's number. Errors reach the caller.
    void SaveEditor(const EditorFiles& files, const StageData& stageData, std::string_view fileName) const;
    /// Falls back to the undo history, and leaves the stage as it is when neither file exists.
    void LoadEditor(const EditorFiles& files, StageData& stageData, std::string_view fileName) const;

    /// Keeps a copy of the puzzle in memory, for debugging.
    void TestSave(const PuzzleData& puzzleData);
    void TestLoad(PuzzleData& puzzleData);

private:
    void Link(const PieceData& board) const;
    void ConnectGroups(const PieceData& board) const;

    Deps m_Deps;
    std::string m_JsonTest;
};

} // namespace Orlep::Puzzle
