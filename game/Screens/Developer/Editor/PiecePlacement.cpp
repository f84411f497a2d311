/*
 * Writes a chosen piece into the cells that its footprint covers. Set first empties the footprint
 * on the piece's layer, then puts one piece, or for the Parent family a parent and its children
 * under one new id. A Connected piece is followed by a flood fill that gathers its group for the
 * log and changes nothing. Nothing here publishes an event, so the caller has to tell the
 * repository of the edit.
 */
#include "game/Screens/Developer/Editor/PiecePlacement.h"

#include "engine/Core/Random.h"
#include "framework/Common/ILogger.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/GroupedPiece.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Pieces/PlainPieces.h"

namespace Orlep::Editor {

using namespace Puzzle;

namespace {

/// None for a piece that is no part of a block.
std::optional<std::string> BlockIdOf(const IPiece& piece) {
    const PieceFamily family = piece.pieceClass().family;
    if (family != PieceFamily::Parent && family != PieceFamily::Child) return std::nullopt;
    return piece.As<GroupedPiece>()->parentId();
}

} // namespace

void PiecePlacement::Set(PiecePosition cell, const SelectPieceData& data) {
    m_Logger.Log(Describe("OnSet {0}", data.pieceType));
    // Footprint cells off the board are skipped, so a large footprint can be cleared at the edge.
    for (const PiecePosition covered : CellRange(cell, data.size))
        if (m_Board.CheckInnerArea(covered)) Erase(covered, data.pieceLayer);
    if (data.pieceType == PieceType::Empty) return;

    const PieceFamily family = PieceFactory::GetClassType(data.pieceType).family;
    if (family == PieceFamily::Parent) return PutBlock(cell, data);

    Put(cell, data);
    if (data.pieceType == PieceType::Curtain)
        m_Logger.Log(Describe("SetCurtainPiece : {0}  Parent Id : {1}", data.pieceType, data.id));
    else if (family == PieceFamily::Connected)
        LogGroup(cell, data);
}

void PiecePlacement::Erase(PiecePosition cell, PieceLayer layer) {
    // The id is read before the cell is emptied, since the next line replaces the piece that holds
    // it.
    const std::optional<std::string> block = BlockIdOf(*m_Board.Get(cell)[layer]);
    m_Board.Get(cell)[layer] = MakeEmptyPiece();
    if (!block) return;

    // A block may stretch beyond the cleared footprint, so the whole board is searched. If a 1x1
    // piece lands on one cell of a 2x2 block, the other three go too, on this layer.
    for (const PiecePosition other : m_Board.cells())
        if (PiecePtr& piece = m_Board.Get(other)[layer]; BlockIdOf(*piece) == block) piece = MakeEmptyPiece();
}

void PiecePlacement::Put(PiecePosition cell, const SelectPieceData& data) {
    m_Board.Get(cell)[data.pieceLayer] = PieceFactory::Create(data);
}

void PiecePlacement::PutBlock(PiecePosition corner, SelectPieceData data) {
    // The data is a copy, so the new id and the child type below do not reach the caller's
    // selection.
    data.id = m_Random.NewGuid().ToString();
    Put(corner, data);

    data.pieceType = ChildTypeOf(data.pieceType);
    for (const PiecePosition cell : CellRange(corner, data.size)) {
        // The corner already holds the parent, which a child would overwrite.
        if (cell == corner || !m_Board.CheckInnerArea(cell)) continue;
        m_Logger.Log("SetChildPiece : " + cell.ToString());
        Put(cell, data);
    }
}

/// The cells of a group share their id from the start, so there is nothing to link until the stage is played.
void PiecePlacement::LogGroup(PiecePosition cell, const SelectPieceData& data) const {
    m_Logger.Log(Describe("SetConnectPiece : {0}  Parent Id : {1}", data.pieceType, data.id));
    std::vector<PiecePosition> group;
    CollectGroup(cell, data, group);
    m_Logger.Log(Describe("SetConnectPiece count : {0}", group.size()));
    for (const PiecePosition member : group) m_Logger.Log("Update connect piece parent " + member.ToString());
}

void PiecePlacement::CollectGroup(PiecePosition cell, const SelectPieceData& data,
                                  std::vector<PiecePosition>& group) const {
    // Cells already in the group end the recursion, which would otherwise run back and forth
    // between two neighbours.
    if (!m_Board.CheckInnerArea(cell) || std::ranges::find(group, cell) != group.end()) return;
    const IPiece& piece = *m_Board.Get(cell)[data.pieceLayer];
    if (piece.pieceType() != data.pieceType || piece.As<GroupedPiece>()->parentId() != data.id) return;

    group.push_back(cell);
    for (const PiecePosition step : BoardStep::Around) CollectGroup(cell + step, data, group);
}

} // namespace Orlep::Editor
