/*
 * Builds playable boards from stages, other boards, sizes or lists of pieces. The full path makes
 * a fresh puzzle, copies the stage's terms, lays out copies of the pieces with new ids, fills the
 * Random cells, links children to parents and connected pieces to their group, and last
 * initialises the fall and bubble controllers. Linking comes after the fill because it works on
 * the piece objects that stay on the board. A board from the suspend file has its pieces already,
 * so these are only admitted, brought to rest and linked.
 */
#include "game/Puzzle/Stage/PuzzleStageCreater.h"

#include "framework/Common/ILogger.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Puzzle/Pieces/ConnectedPieces.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Pieces/PlainPieces.h"
#include "game/Puzzle/Rules/BubbleGimmickController.h"
#include "game/Puzzle/Rules/PuzzlePieceFallController.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"
#include "game/Puzzle/Stage/BoardPieces.h"
#include "game/Puzzle/Stage/RandomFill.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Orlep::Puzzle {

namespace {

// Checks the upper bounds only. A size of 0 by 0 passes, which is what an empty PieceLists asks
// for.
PieceData FreeBoard(int width, int height) {
    if (width > PuzzleEntity::maxWidth || height > PuzzleEntity::maxHeight)
        throw std::invalid_argument(Describe("A board cannot have {0} by {1} cells", width, height));
    return {width, height};
}

PiecePtr CopyOf(const IPiece& source, PuzzleData& puzzleData, PiecePosition cell) {
    PiecePtr piece = PieceFactory::CreateDefault(source.pieceType());
    piece->Initialize(source, puzzleData.CreateGuid(), cell);
    return piece;
}

// Parents and children are compared by the same id. The first parent in board order that has it
// takes the child; a child whose id matches none stays unattached, without an error.
void AttachChildren(const PieceData& board) {
    const std::vector<PlacedPiece> parents = PiecesOn(board, PieceFamily::Parent);
    if (parents.empty()) return;
    for (const PlacedPiece& child : PiecesOn(board, PieceFamily::Child))
        if (const auto parent = std::ranges::find(parents, ParentIdOf(child), ParentIdOf); parent != parents.end())
            parent->piece->As<IParentPiece>()->AddChild(child.piece);
}

/// The free slots outside the holes that the stage file wrote as objects: unlike its gaps, they are pieces.
std::vector<std::pair<PiecePosition, PieceLayer>> WrittenFreeSlots(const PieceData& source) {
    std::vector<std::pair<PiecePosition, PieceLayer>> slots;
    for (const PiecePosition cell : source.cells())
        for (const PieceLayer layer : AllPieceLayers)
            if (const auto* empty = source.Get(cell)[layer]->As<EmptyPiece>();
                !source.Get(cell).blank() && empty && empty->written())
                slots.emplace_back(cell, layer);
    return slots;
}

// All three values must agree, so obstacles of the same type and sub type stay separate groups
// when their parent ids differ.
bool InSameGroup(const IConnectPiece& one, const IConnectPiece& other) {
    return one.pieceType() == other.pieceType() && one.subType() == other.subType() &&
           one.parentId() == other.parentId();
}

} // namespace

void PuzzleStageCreater::Create(PuzzleData& puzzleData, const StageData& stageData) {
    // Built apart from the caller's puzzle, because the fill can throw: puzzleData is then still
    // what it was.
    PuzzleData built(puzzleData.random(), puzzleData.log());
    built.generatePieceList = stageData.generatePieceList();
    built.turnCount = stageData.turnCount();
    built.CopyTargetList(stageData.stageTargetList());
    Create(built, stageData.pieceData());
    puzzleData = std::move(built);
    // The controllers come after the move, so that the bubbles start from the puzzle the caller
    // keeps and not from the local one.
    m_Deps.fallController.Init();
    m_Deps.bubbles.Init(puzzleData);
}

void PuzzleStageCreater::Create(PuzzleData& puzzleData, const PieceData& source) {
    PieceData board = FreeBoard(source.width(), source.height());
    for (const PiecePosition cell : source.cells()) board.Get(cell).CopyPieceData(source.Get(cell));
    // Random placeholders are skipped, since FillRandomCells looks them up in the source and fills
    // their slots itself.
    for (const auto& [cell, layer, piece] : PiecesOn(source))
        if (piece->pieceType() != PieceType::Random) board.Get(cell)[layer] = CopyOf(*piece, puzzleData, cell);
    for (const auto& [cell, layer] : WrittenFreeSlots(source))
        board.Get(cell)[layer] = CopyOf(*source.Get(cell)[layer], puzzleData, cell);

    // The source may be the puzzle's own board, so it has to outlast the fill.
    const bool fromOwnBoard = &source == &puzzleData.pieceList;
    const PieceData replaced = std::exchange(puzzleData.pieceList, std::move(board));
    // If the source is the puzzle's own board, it now refers to the new one, to which the Random
    // pieces were not copied. The old board still shows where they were.
    FillRandomCells(puzzleData, fromOwnBoard ? replaced : source);
    Link(puzzleData.pieceList);
    PuzzleUtil::ResetFallInfo(puzzleData);
}

void PuzzleStageCreater::Create(PuzzleData& puzzleData, int width, int height) {
    puzzleData.pieceList = FreeBoard(width, height);
    for (const PiecePosition cell : puzzleData.pieceList.cells())
        puzzleData.pieceList.Get(cell)[PieceLayer::Piece] =
            PuzzleUtil::GenerateItem(m_Deps.util.GetRandomStandardPiece(puzzleData), puzzleData, cell);
}

// The first column sets the height. A later column that is shorter makes at() throw
// std::out_of_range, while surplus rows are ignored: columns of 4, 4 and 5 rows give a board of 3
// by 4.
void PuzzleStageCreater::Create(PuzzleData& puzzleData, const PieceLists& pieces) {
    puzzleData.pieceList =
        FreeBoard(static_cast<int>(pieces.size()), pieces.empty() ? 0 : static_cast<int>(pieces.front().size()));
    for (const PiecePosition cell : puzzleData.pieceList.cells()) {
        const std::vector<PiecePtr>& entries =
            pieces.at(static_cast<std::size_t>(cell.x)).at(static_cast<std::size_t>(cell.y));
        // An entry's index is its layer's index in AllPieceLayers, so a piece listed beyond the
        // last layer makes at() throw.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] && !entries[i]->isEmpty())
                puzzleData.pieceList.Get(cell)[AllPieceLayers.at(i)] = CopyOf(*entries[i], puzzleData, cell);
    }
}

// Holes are cleared first, so that pieces the file puts there are neither admitted nor linked.
// Linking follows once every piece has been admitted and stopped.
void PuzzleStageCreater::InitParentConnect(PuzzleData& puzzleData) {
    PieceData& board = puzzleData.pieceList;
    for (const PiecePosition cell : board.cells())
        for (const PieceLayer layer : AllPieceLayers)
            if (board.Get(cell).blank()) board.Get(cell)[layer] = MakeEmptyPiece();

    for (const auto& [cell, layer, piece] : PiecesOn(board)) {
        puzzleData.Admit(piece, cell);
        // No view is left to report the end of a fall, and a piece in motion would refuse every swap.
        piece->SetMoving(false);
        // A path that already ends in this cell is kept. In cell (2,3), a path ending at (2,3)
        // stays, while an empty one or one ending at (2,5) is reset.
        if (piece->fallInfo.path.empty() || piece->fallInfo.path.back() != cell) piece->fallInfo.Reset(cell);
    }
    Link(board);
    m_Deps.fallController.Init();
    m_Deps.bubbles.Init(puzzleData);
}

void PuzzleStageCreater::Link(const PieceData& board) const {
    AttachChildren(board);
    ConnectGroups(board);
}

// Collects the groups in board order, then links each through its first member. Comparing a piece
// with that first member is enough, because belonging together means that three values are equal.
void PuzzleStageCreater::ConnectGroups(const PieceData& board) const {
    std::vector<std::vector<IConnectPiece*>> groups;
    for (const PlacedPiece& placed : PiecesOn(board, PieceFamily::Connected)) {
        IConnectPiece* piece = placed.piece->As<IConnectPiece>();
        // Set from the cell the piece lies in, for the whole board, before the first Connect call.
        piece->position = placed.cell;
        const auto group = std::ranges::find_if(
            groups, [piece](const auto& members) { return InSameGroup(*members.front(), *piece); });
        if (group == groups.end())
            groups.push_back({piece});
        else
            group->push_back(piece);
    }

    // The head is among its own members: in a group of A, B and C, A is connected to A, B and C,
    // and a group of one still gets its one call.
    for (const std::vector<IConnectPiece*>& members : groups) {
        IConnectPiece& head = *members.front();
        const std::string name = head.pieceClass().fullName();
        m_Deps.logger.Log(Describe("{0} はConnectの親 : {1}", name, head.parentId()));
        for (IConnectPiece* member : members) {
            m_Deps.logger.Log(Describe("{0} に Connect : {1}", name, head.parentId()));
            head.Connect(*member, board);
        }
    }
}

} // namespace Orlep::Puzzle
