/*
 * Turns hits into batches of recoloured pieces in two stages. ApplyDamage only counts the batches
 * owed, and CheckAndGenerate later carries them out on the board. BatchSize links both ends: it
 * limits a batch to what the stage target still lacks, and once it reaches 0 CheckCompleted sets
 * the hit points to 0, after which hits have no effect.
 */
#include "game/Puzzle/Pieces/GeneratorPiece.h"

#include "game/Puzzle/Board/PuzzleData.h"

#include <algorithm>

namespace Orlep::Puzzle {

namespace {

constexpr int FullBatch = 3;

} // namespace

GeneratorPiece::GeneratorPiece(int hp, PieceType subType)
    : PieceBase(PieceType::Generator, std::min(hp, HpMax), subType) {}

void GeneratorPiece::Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) {
    PieceBase::Initialize(srcPiece, srcId, srcViewPosition);
    // The source may bring more points than a generator can have, so the constructor's limit is
    // applied again.
    SetHp(std::min(hp(), HpMax));
}

PiecePtr GeneratorPiece::ApplyDamage(int, PuzzleData&, PieceId srcId) {
    if (!RecordHit(srcId) || hp() == 0) return shared_from_this();
    LoseHp(1);
    if (hp() < 1) {
        ++m_GenerateCount;
        // Refilled at once, because resting at 0 means stopped. From 3 points, three hits of
        // different sources owe one batch and lead back to 3, whatever damage they carry.
        SetHp(HpMax);
    }
    return shared_from_this();
}

PiecePtr GeneratorPiece::ApplyNearMatchDamage(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    return ApplyDamage(1, puzzleData, nearMatchData.id);
}

void GeneratorPiece::CheckAndGenerate(PuzzleData& puzzleData) {
    while (m_GenerateCount > 0 && Generate(puzzleData)) --m_GenerateCount;
}

bool GeneratorPiece::Generate(PuzzleData& puzzleData) {
    const auto batchSize = static_cast<std::size_t>(BatchSize(puzzleData));
    if (batchSize == 0) return false;

    std::vector<PiecePosition> cells;
    for (const PiecePosition cell : puzzleData.pieceList.cells())
        if (CanModify(puzzleData, cell)) cells.push_back(cell);
    // Shuffling all candidates and keeping the front gives a random choice in which no cell comes
    // up twice.
    puzzleData.random().Shuffle(cells);
    cells.resize(std::min(cells.size(), batchSize));

    for (const PiecePosition cell : cells) {
        const PiecePtr& piece = puzzleData.pieceList.Get(cell)[PieceLayer::Piece];
        // The cast needs no null check, since CanModify let through only cells with a free
        // standard piece.
        piece->As<StandardPiece>()->ChangeType(subType());
        m_GeneratePieceList.push_back(piece);
    }
    return !cells.empty();
}

int GeneratorPiece::BatchSize(const PuzzleData& puzzleData) const {
    const StageTarget* target = puzzleData.FindTarget(subType());
    // With 10 still asked for and 8 on the board the batch is 2, and with 12 on the board it is 0.
    // A colour without a target gets 3, so CheckCompleted never stops it.
    return target ? std::clamp(target->count - puzzleData.pieceList.CountOf(subType()), 0, FullBatch) : FullBatch;
}

bool GeneratorPiece::CanModify(const PuzzleData& puzzleData, PiecePosition cell) const {
    const IPiece& piece = puzzleData.pieceList.PieceAt(cell);
    return puzzleData.pieceList.Get(cell).HoldsFreeStandardPiece() && piece.pieceType() != subType() &&
           !piece.erased() && !puzzleData.IsMissileTarget(piece.id()) &&
           !puzzleData.IsReservedRainbow(piece.pieceType());
}

void GeneratorPiece::CheckCompleted(PuzzleData& puzzleData) const {
    if (BatchSize(puzzleData) > 0) return;
    puzzleData.pieceList.ForEachPiece([this](IPiece& piece) {
        if (piece.pieceType() == PieceType::Generator && piece.subType() == subType()) piece.SetHp(0);
    });
}

} // namespace Orlep::Puzzle
