/*
 * Links the cells of a large obstacle into a group and removes the group as a whole. Connect fills
 * the head's list, hits then lower the points of single cells, and CheckAndErase, which acts only
 * on the head, decides whether the group is finished.
 */
#include "game/Puzzle/Pieces/ConnectedPieces.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Board/PuzzleData.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep::Puzzle {

std::vector<std::shared_ptr<IConnectPiece>> IConnectPiece::members() const {
    std::vector<std::shared_ptr<IConnectPiece>> members;
    members.reserve(m_ConnectPieceList.size());
    // Entries are weak, so a cell that no longer exists is skipped.
    for (const auto& entry : m_ConnectPieceList)
        if (auto member = entry.lock()) members.push_back(std::move(member));
    return members;
}

void IConnectPiece::Connect(IConnectPiece& piece, const PieceData& board) {
    if (piece.pieceType() != pieceType())
        throw std::invalid_argument(
            Describe("{0}とは異なる型のピースを接続しようとしています : {1}", NameInErrors(), piece.NameInErrors()));
    if (piece.parentId() != parentId())
        throw std::invalid_argument(
            Describe("{0}同士の親IDが異なります : {1}  :  {2}", NameInErrors(), parentId(), piece.parentId()));
    m_ConnectPieceList.push_back(std::static_pointer_cast<IConnectPiece>(piece.shared_from_this()));
    // The head calls this, but the default OnConnect updates the neighbour flags of the added
    // piece, not those of the head.
    OnConnect(piece, board);
}

void IConnectPiece::SetConnect(const PieceData& board) {
    std::ranges::transform(Directions, m_ConnectInfoList.begin(), [&](PiecePosition step) {
        // The bounds test comes first, so that no cell outside the board is looked up.
        if (!board.CheckInnerArea(position + step)) return false;
        const IPiece& neighbour = board.PieceAt(position + step);
        return neighbour.pieceType() == pieceType() && neighbour.As<IConnectPiece>()->parentId() == parentId();
    });
}

void IConnectPiece::CheckAndErase(PuzzleData& puzzleData) {
    if (!IsParent()) return;
    // These shared pointers keep every cell alive while the slots are emptied below.
    const auto group = members();
    const auto broken = std::ranges::count_if(group, [](const auto& member) { return member->hp() < 1; });
    // With one of four cells broken, a fossil goes on to leave, while a teacup stays until the
    // count is four.
    if (!IsFinished(static_cast<std::size_t>(broken), group.size())) return;

    for (const auto& member : group) {
        if (pieceType() != PieceType::Curtain)
            LogDebug(puzzleData.log(), "{0} Erase : {1}", NameInErrors(), member->id());
        TakeOffBoard(*member, puzzleData);
        puzzleData.SubTargetCount(*this);
    }
    // With an empty list IsParent is false, so a later call cannot count the group again.
    m_ConnectPieceList.clear();
}

void IConnectPiece::OnItemHit(int damage, PuzzleData&, PieceId srcId) {
    if (RecordHit(srcId) && hp() > 0) LoseHp(damage);
}

void IConnectPiece::OnNearMatch(const NearMatchData& nearMatchData, PuzzleData& puzzleData) {
    // Going through OnItemHit means that a curtain's empty override shuts out matches as well as
    // items.
    OnItemHit(1, puzzleData, nearMatchData.id);
}

void CurtainPiece::ApplyCurtainDamage(int count) {
    for (const auto& member : members()) member->SetHp(member->hp() - count);
}

void CurtainPiece::OnConnect(IConnectPiece& piece, const PieceData& board) {
    // Measured from the head's nowViewPosition, which must therefore hold its cell by now. Steps
    // (2, 0) and (0, 1) give a size of (2, 1).
    const PiecePosition step = board.GetPosition(piece) - nowViewPosition;
    m_Size = {std::max(m_Size.x, step.x), std::max(m_Size.y, step.y)};
}

} // namespace Orlep::Puzzle
