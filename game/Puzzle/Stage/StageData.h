/*
 * Carries the terms and the board of one stage between the reader, the editor, the validator and
 * the builder. The setters store what they are given without checking it; whether the result can
 * be loaded is for StageValidator to tell. A missing target list is kept apart from an empty one,
 * because the validator refuses only the missing one.
 */
#pragma once

#include "game/Data/DifficultyLevel.h"
#include "game/Data/StageTarget.h"
#include "game/Puzzle/Board/PieceData.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Orlep::Puzzle {

/// One stage as its author wrote it. Playing never changes it. A copy shares the pieces of the board.
class StageData {
public:
    /// What a file without keys gives: not even a list of targets.
    StageData() = default;
    // The target list counts as present even when it is empty. The memo is no parameter and starts
    // empty.
    StageData(int turnCount, std::vector<StageTarget> targets, std::vector<PieceType> generateList, PieceData board,
              DifficultyLevel difficulty)
        : m_TurnCount(turnCount),
          m_StageTargetList(std::move(targets)),
          m_GeneratePieceList(std::move(generateList)),
          m_PieceData(std::move(board)),
          m_DifficultyLevel(difficulty) {}

    int turnCount() const { return m_TurnCount; }
    bool hasTargetList() const { return m_StageTargetList.has_value(); }
    // A missing list reads as an empty span, so only hasTargetList tells the two apart. The span
    // points into this stage and must not be used after UpdateTargetList or beyond the stage's
    // life.
    std::span<const StageTarget> stageTargetList() const {
        return m_StageTargetList ? std::span(*m_StageTargetList) : std::span<const StageTarget>();
    }
    const std::vector<PieceType>& generatePieceList() const { return m_GeneratePieceList; }
    const PieceData& pieceData() const { return m_PieceData; }
    PieceData& pieceData() { return m_PieceData; }
    DifficultyLevel difficultyLevel() const { return m_DifficultyLevel; }
    /// The author's note.
    const std::string& memo() const { return m_Memo; }

    void UpdatePieceData(PieceData board) { m_PieceData = std::move(board); }
    // Throws std::bad_optional_access when there is no list, and std::out_of_range for an index
    // outside it. With 3 targets 0 to 2 are valid; -1 turns into a huge unsigned number and throws
    // as well.
    void UpdateTarget(int index, StageTarget target) {
        m_StageTargetList.value().at(static_cast<std::size_t>(index)) = target;
    }
    void UpdateTargetList(std::vector<StageTarget> targets) { m_StageTargetList = std::move(targets); }
    void UpdateTurn(int turnCount) { m_TurnCount = turnCount; }
    /// Replaces the board by one of free cells.
    void ChangeSize(PiecePosition size) { m_PieceData = PieceData(size); }
    void UpdateGenerateList(std::vector<PieceType> types) { m_GeneratePieceList = std::move(types); }
    void UpdateMemo(std::string memo) { m_Memo = std::move(memo); }
    void UpdateDifficultyLevel(DifficultyLevel level) { m_DifficultyLevel = level; }

private:
    int m_TurnCount = 0;
    std::optional<std::vector<StageTarget>> m_StageTargetList;
    std::vector<PieceType> m_GeneratePieceList;
    PieceData m_PieceData;
    DifficultyLevel m_DifficultyLevel = DifficultyLevel::Empty;
    std::string m_Memo;
};

} // namespace Orlep::Puzzle
