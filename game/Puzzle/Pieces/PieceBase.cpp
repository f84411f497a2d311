/*
 * Carries out the default life of a piece: it is set up once from a source piece, takes hits, and
 * is replaced when it leaves. A damage method returns what belongs in the slot afterwards, either
 * the piece itself or a new empty one. The record of hits lasts until ResetTurnInfo clears it, and
 * then the same sources can hurt the piece again.
 */
#include "game/Puzzle/Pieces/PieceBase.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Board/PuzzleData.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep::Puzzle {

// The two flags read m_Class while they are initialised, so it must be declared before them. The
// type must be one for which Find gives a class.
IPiece::IPiece(PieceType type, int hp, PieceType subType)
    : m_Class(*PieceClass::Find(type)),
      m_PieceType(type),
      m_EnableMove(m_Class.movable),
      m_EnableFall(m_Class.falls),
      m_SubType(subType),
      m_Hp(hp) {}

void PieceBase::Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) {
    if (m_IsInitialized) throw std::logic_error(Describe("{0} {1} は初期化済みです", pieceClass().fullName(), id()));
    m_IsInitialized = true;
    SetSubType(srcPiece.subType());
    SetHp(srcPiece.hp());
    SetId(srcId);
    InitializePosition(srcViewPosition);
}

DamageData PieceBase::Execute(PuzzleData&) {
    return {};
}

PiecePtr PieceBase::ApplyDamage(int damage, PuzzleData& puzzleData, PieceId srcId) {
    if (!RecordHit(srcId)) return shared_from_this();
    LoseHp(damage);
    if (hp() == 0) {
        puzzleData.SubTargetCount(*this);
        puzzleData.AddEraseCountDic(pieceType());
    }
    return hp() < 1 ? MakeEmptyPiece() : shared_from_this();
}

void PieceBase::ResetTurnInfo(PiecePosition position) {
    fallInfo.Reset(position);
    m_DamageHistory.clear();
}

bool PieceBase::WasHitBy(PieceId srcId) const {
    return std::ranges::find(m_DamageHistory, srcId) != m_DamageHistory.end();
}

bool PieceBase::RecordHit(PieceId srcId) {
    if (WasHitBy(srcId)) return false;
    m_DamageHistory.push_back(srcId);
    return true;
}

PiecePtr PieceBase::Collect(PuzzleData& puzzleData) {
    puzzleData.SubTargetCount(*this);
    return MakeEmptyPiece();
}

// Records no source, unlike ApplyDamage, so a caller that wants one hit per source has to call
// RecordHit first.
PiecePtr PieceBase::WearDown(int damage, PuzzleData& puzzleData) {
    LoseHp(damage);
    return hp() < 1 ? Collect(puzzleData) : shared_from_this();
}

} // namespace Orlep::Puzzle
