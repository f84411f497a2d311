/*
 * Makes the cells of a block act as one piece: children forward their hits to the parent, which
 * keeps the hit points. The hit handlers only lower those points or note the hit; the block leaves
 * the board when CheckAndErase runs on the parent. The kinds differ in which sources count and how
 * often, told apart by the source's id.
 */
#include "game/Puzzle/Pieces/BlockPieces.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Pieces/GimmickPieces.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

// The grass of a broken fence reaches one cell beyond each of its sides.
constexpr PiecePosition FenceGrassOffset{-1, -1};
constexpr PiecePosition FenceGrassSize{4, 4};
constexpr int FenceGrassHp = 2;

template <typename List, typename Value>
bool Holds(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

// The parent must already be held by a shared_ptr: otherwise weak_from_this() yields an empty
// pointer and the child's hits are silently dropped.
void IParentPiece::AddChild(PiecePtr child) {
    if (child->pieceType() != childType()) {
        const bool inFull = pieceType() == PieceType::FenceParent || pieceType() == PieceType::LanternParent;
        throw std::invalid_argument(Describe("{0}に想定と異なる型のChildPieceを設定しようとしています : {1}",
                                             inFull ? pieceClass().fullName() : pieceClass().name, child->pieceType()));
    }
    // The treasure takes no damage, so nothing needs passing on.
    if (layer() == PieceLayer::Piece) child->As<IChildPiece>()->m_Parent = weak_from_this();
    m_ChildPieceList.push_back(std::move(child));
}

void IParentPiece::CheckAndErase(PuzzleData& puzzleData) {
    if (hp() <= 0) EraseBlock(puzzleData);
}

void IParentPiece::EraseBlock(PuzzleData& puzzleData) {
    // Leaving the board can drop the last reference to this piece, which targetType() still needs
    // afterwards. The target goes down once, whatever the number of children.
    const PiecePtr keepAlive = shared_from_this();
    for (const PiecePtr& child : m_ChildPieceList) TakeOffBoard(*child, puzzleData);
    TakeOffBoard(*this, puzzleData);
    puzzleData.SubTargetCount(targetType());
}

void IParentPiece::TakeMatch(const NearMatchData& nearMatchData) {
    if (RecordHit(nearMatchData.id)) LoseHp(1);
}

// A blast over four cells arrives four times with one id, directly and through the children;
// RecordHit lets only the first through.
void IParentPiece::OnItemHit(int damage, PuzzleData&, PieceId srcId) {
    if (RecordHit(srcId)) LoseHp(damage);
}

PieceType IChildPiece::targetType() const {
    return pieceType() == PieceType::MixAllChild ? PieceType::MixParent : ParentTypeOf(pieceType());
}

std::string IChildPiece::NameInErrors() const {
    return pieceType() == PieceType::TreasureChild ? pieceClass().name : pieceClass().fullName();
}

// The weak pointer keeps no parent alive. Without a parent the hit is lost, as it is for treasure
// children.
void IChildPiece::OnItemHit(int damage, PuzzleData& puzzleData, PieceId srcId) {
    if (const PiecePtr parent = m_Parent.lock()) parent->ApplyDamage(damage, puzzleData, srcId);
}

void IChildPiece::OnNearMatch(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    if (const PiecePtr parent = m_Parent.lock()) parent->ApplyNearMatchDamage(nearMatchData, puzzleData);
}

void TreasureParentPiece::Initialize(const IPiece& srcPiece, PieceId srcId, PiecePosition srcViewPosition) {
    IParentPiece::Initialize(srcPiece, srcId, srcViewPosition);
    m_ImageName = srcPiece.As<TreasureParentPiece>()->m_ImageName;
}

void TreasureParentPiece::CheckAndErase(PuzzleData& puzzleData) {
    if (CheckFrontErase(puzzleData.pieceList)) EraseBlock(puzzleData);
}

bool TreasureParentPiece::CheckFrontErase(const PieceData& board) const {
    const auto isBare = [&board](const IPiece& piece) {
        return board.Get(board.GetPosition(piece)).TypeOf(PieceLayer::Hide) != PieceType::Grass;
    };
    return isBare(*this) &&
           std::ranges::all_of(childPieceList(), [&](const PiecePtr& child) { return isBare(*child); });
}

void TreasureParentPiece::OnItemHit(int, PuzzleData& puzzleData, PieceId) {
    LogDebug(puzzleData.log(), "Child Count : {0}", childPieceList().size());
}

void MixParentPiece::OnNearMatch(const NearMatchData& nearMatchData, PuzzleData&) {
    if (nearMatchData.pieceType == subType()) TakeMatch(nearMatchData);
}

void MixAllParentPiece::RestoreDamageTypeHistory(std::span<const PieceType> colours) {
    m_DamageTypeHistory.clear();
    // IsMissing looks at the list as it grows, which drops repeats: Piece02, Piece02, Piece03
    // leaves two entries. Hit points are not changed here.
    for (const PieceType colour : colours)
        if (IsMissing(colour)) m_DamageTypeHistory.push_back(colour);
}

void MixAllParentPiece::CheckAndErase(PuzzleData& puzzleData) {
    ResolveDamage(puzzleData);
    IParentPiece::CheckAndErase(puzzleData);
}

// With Piece01 counted and 3 points left, a match of Piece02 and two item hits finish the block:
// Piece02 counts first, then the items take Piece03 and Piece04 in random order.
void MixAllParentPiece::ResolveDamage(PuzzleData& puzzleData) {
    for (const PieceType colour : m_ReserveNearDamageHistory) CountColour(colour);
    m_ReserveNearDamageHistory.clear();

    for (; m_ReservedItemHits > 0; --m_ReservedItemHits) {
        // Rebuilt for each hit, as the one before may have taken a colour. Hits left over once
        // nothing is missing are used up without effect.
        std::vector<PieceType> missing;
        std::ranges::copy_if(BlockColours, std::back_inserter(missing),
                             [this](PieceType colour) { return IsMissing(colour); });
        if (!missing.empty()) CountColour(puzzleData.random().Pick(missing));
    }
}

void MixAllParentPiece::OnItemHit(int, PuzzleData&, PieceId srcId) {
    if (RecordHit(srcId)) ++m_ReservedItemHits;
}

void MixAllParentPiece::OnNearMatch(const NearMatchData& nearMatchData, PuzzleData&) {
    const PieceType colour = nearMatchData.pieceType;
    // RecordHit comes last, so that a match whose colour is not wanted is not recorded as a hit.
    if (IsMissing(colour) && !Holds(m_ReserveNearDamageHistory, colour) && RecordHit(nearMatchData.id))
        m_ReserveNearDamageHistory.push_back(colour);
}

bool MixAllParentPiece::IsMissing(PieceType colour) const {
    return Holds(BlockColours, colour) && !Holds(m_DamageTypeHistory, colour);
}

// Callers must pass a missing colour: nothing here checks, and a repeat would cost a point without
// bringing a new colour.
void MixAllParentPiece::CountColour(PieceType colour) {
    m_DamageTypeHistory.push_back(colour);
    LoseHp(1);
}

// The hit that opens the door costs one point whatever its damage. From 11, a source hitting four
// cells for 1 each leaves 10; the next such source takes 4 and leaves 6.
void CupboardParentPiece::OnItemHit(int damage, PuzzleData&, PieceId srcId) {
    if (srcId == m_DoorDamageId) return;
    const bool opensDoor = hp() == ShutHp;
    if (opensDoor) m_DoorDamageId = srcId;
    LoseHp(opensDoor ? 1 : damage);
}

void CupboardParentPiece::OnNearMatch(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    OnItemHit(1, puzzleData, nearMatchData.id);
}

// The id goes into a list of the vault's own, which nothing here clears, so it is refused in later
// moves too.
void VaultParentPiece::OnItemHit(int damage, PuzzleData&, PieceId srcId) {
    if (Holds(m_StageDamageHistory, srcId)) return;
    m_StageDamageHistory.push_back(srcId);
    LoseHp(damage);
}

void FenceParentPiece::CheckAndErase(PuzzleData& puzzleData) {
    if (hp() > 0) return;
    // The grass must come first, while the board can still tell where the fence stands.
    GenerateGrass(puzzleData);
    EraseBlock(puzzleData);
}

void FenceParentPiece::GenerateGrass(PuzzleData& puzzleData) const {
    for (const PiecePosition cell :
         CellRange(puzzleData.pieceList.GetPosition(*this) + FenceGrassOffset, FenceGrassSize)) {
        if (!CheckEnableGenerateGrass(puzzleData, cell)) continue;
        puzzleData.SetPiece(cell, PieceLayer::Hide, puzzleData.Admit(std::make_shared<GrassPiece>(FenceGrassHp), cell));
        puzzleData.AddTargetCount(PieceType::Grass);
    }
}

// Existing grass is left as it is and not counted again. The area test comes first, so that Get is
// asked only for cells inside the board.
bool FenceParentPiece::CheckEnableGenerateGrass(const PuzzleData& puzzleData, PiecePosition cell) {
    if (!puzzleData.pieceList.CheckInnerArea(cell)) return false;
    const PieceHeightData& layers = puzzleData.pieceList.Get(cell);
    return !layers.blank() && layers.TypeOf(PieceLayer::Hide) != PieceType::Grass &&
           !NeverLeaves(layers.TypeOf(PieceLayer::Piece));
}

void LanternParentPiece::UpdateSubType() {
    if (m_BlockUpdateSubType) return;
    m_BlockUpdateSubType = true;
    // Adding 1 relies on Piece01 to Piece04 being consecutive values; Piece04 wraps round to
    // Piece01.
    SetSubType(subType() == BlockColours.back() ? BlockColours.front()
                                                : static_cast<PieceType>(static_cast<int>(subType()) + 1));
}

void LanternParentPiece::ResetTurnInfo(PiecePosition position) {
    IParentPiece::ResetTurnInfo(position);
    m_BlockUpdateSubType = false;
}

void LanternParentPiece::OnNearMatch(const NearMatchData& nearMatchData, PuzzleData&) {
    if (nearMatchData.pieceType == subType()) TakeMatch(nearMatchData);
}

} // namespace Orlep::Puzzle
