#pragma once

#include "game/Puzzle/Pieces/PieceBase.h"

namespace Orlep::Puzzle {

/// Never leaves. Whenever its hit points run out, it owes a batch: up to three standard pieces turned into its
/// colour. At 0 hit points it has stopped for good.
class GeneratorPiece final : public PieceBase {
public:
    static constexpr int HpMax = 3;

    explicit GeneratorPiece(int hp = 1, PieceType subType = PieceType::Empty);

    /// The pieces recoloured since the view last took the list.
    const std::vector<PiecePtr>& generatePieceList() const { return m_GeneratePieceList; }
    void ResetGeneratePieceList() { m_GeneratePieceList.clear(); }

    void Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) override;
    PiecePtr ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) override;
    PiecePtr ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) override;

    /// Produces the batches owed. One that finds nothing to recolour stays owed.
    void CheckAndGenerate(PuzzleData& puzzleData);
    /// One batch; false when it recoloured nothing.
    bool Generate(PuzzleData& puzzleData);
    bool CanModify(const PuzzleData& puzzleData, PiecePosition cell) const;
    /// Stops every generator of this colour once the board holds all that the stage still asks for.
    void CheckCompleted(PuzzleData& puzzleData) const;

private:
    int BatchSize(const PuzzleData& puzzleData) const;

    int m_GenerateCount = 0;
    std::vector<PiecePtr> m_GeneratePieceList;
};

} // namespace Orlep::Puzzle
