/*
 * Runs a rainbow's sweep from start to end. StartSweep marks the rainbow as spent and queues it
 * with the type to sweep; AddReserveRainbow then holds the standard pieces it is given, turning
 * them into items if the rainbow was combined with one; EndSweep clears what was held and hands
 * the gathered damage to ResolveChain. The pending types and the waiting rainbows are lists in the
 * puzzle, so a second sweep can start before the first has ended.
 */
#include "game/Puzzle/Rules/PuzzleItemDamageResolver.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/ItemPieces.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

/// The piece as a rainbow that has not gone off yet, or null.
const RainbowPiece* AsIdleRainbow(const IPiece& piece) {
    // StartSweep turns enableFall off, which doubles as the mark that a rainbow has gone off.
    return piece.pieceType() == PieceType::Rainbow && piece.enableFall() ? piece.As<RainbowPiece>() : nullptr;
}

/// `itemType` is what the swept pieces turn into, or Empty.
void StartSweep(PuzzleData& puzzleData, const PiecePtr& rainbow, PiecePosition cell, PieceType sweptType,
                PieceType itemType = PieceType::Empty) {
    rainbow->SetEnableFall(false);
    puzzleData.reserveEraseRainbowPieceList.push_back(rainbow);
    puzzleData.AddReserveRainbowType(sweptType);
    // A plain sweep writes Empty here, so that AddReserveRainbow does not turn the pieces it
    // reaches into items.
    puzzleData.reserveChangeRainbowType = itemType;
    puzzleData.AddItemExecuteData(rainbow, PieceType::Rainbow, cell, {cell, rainbow->id()}, itemType, sweptType);
}

/// A swept piece acts on its neighbours like a matched one, except that a barrier does not shield them.
void ApplyNearMatchDamage(PuzzleData& puzzleData, const IPiece& piece) {
    const NearMatchData match{piece.id(), piece.pieceType()};
    for (const PiecePosition step : BoardStep::Around) {
        // Neighbours are counted from where the piece is shown, which during a fall differs from
        // the cell that it already occupies on the board.
        const PiecePosition neighbour = piece.nowViewPosition + step;
        if (!puzzleData.pieceList.CheckInnerArea(neighbour)) continue;
        puzzleData.DamageByNearMatch(neighbour, PieceLayer::Barrier, match);
        // A held neighbour is spared: neither its piece nor its hold is damaged here.
        if (!puzzleData.pieceList.Get(neighbour).Holds(PieceLayer::Hold))
            puzzleData.DamageByNearMatch(neighbour, PieceLayer::Piece, match);
    }
}

void EraseSweptPiece(PuzzleData& puzzleData, const PiecePtr& piece, PiecePosition cell) {
    ApplyNearMatchDamage(puzzleData, *piece);
    // A spawned piece may still be shown above the board; its own cell then takes the damage
    // instead.
    const PiecePosition shownAt =
        puzzleData.pieceList.CheckInnerArea(piece->nowViewPosition) ? piece->nowViewPosition : cell;
    PuzzleItemDamageResolver::ApplyDamage(puzzleData, cell, shownAt, std::array{piece->id()});
    // Read again, because the damage may have replaced the piece. One that survived must not stay
    // reserved for a later sweep.
    puzzleData.pieceList.PieceAt(cell).EndReserveRainbow();
}

void DestroyRainbow(PuzzleData& puzzleData, const PiecePtr& rainbow, PiecePosition cell) {
    ApplyNearMatchDamage(puzzleData, *rainbow);
    PieceHeightData& layers = puzzleData.pieceList.Get(cell);
    for (const PieceLayer layer : AllPieceLayers)
        layers[layer] = layers[layer]->ApplyDamage(1, puzzleData, layers.piece().id());
}

bool Holds(const std::vector<PiecePtr>& pieces, const IPiece& piece) {
    return std::ranges::find(pieces, piece.id(), &IPiece::id) != pieces.end();
}

} // namespace

bool PuzzleItemDamageResolver::IsWaitingRainbow(const IPiece& piece, const PuzzleData& puzzleData) {
    return Holds(puzzleData.reserveEraseRainbowPieceList, piece);
}

void PuzzleItemDamageResolver::ResolveItemUseRainbow(const PiecePtr& piece, PiecePosition cell,
                                                     PuzzleData& puzzleData) {
    const RainbowPiece* rainbow = AsIdleRainbow(*piece);
    if (!rainbow) return;
    const PieceType sweptType = rainbow->ExecuteRainbow(puzzleData, false);
    if (sweptType != PieceType::None) StartSweep(puzzleData, piece, cell, sweptType);
}

// One call covers one direction: a rainbow in `partnerCell` is ignored.
void PuzzleItemDamageResolver::ResolveItemSwapUseRainbow(PiecePosition cell, PiecePosition partnerCell,
                                                         PuzzleData& puzzleData) {
    const PiecePtr& piece = puzzleData.pieceList.Get(cell)[PieceLayer::Piece];
    const IPiece& partner = puzzleData.pieceList.PieceAt(partnerCell);
    if (AsIdleRainbow(*piece) && partner.isStandard()) StartSweep(puzzleData, piece, cell, partner.pieceType());
}

bool PuzzleItemDamageResolver::ResolveCombineRainbow(PiecePosition cell, PiecePosition partnerCell,
                                                     PuzzleData& puzzleData) {
    PiecePtr rainbow = puzzleData.pieceList.Get(cell)[PieceLayer::Piece];
    PiecePtr item = puzzleData.pieceList.Get(partnerCell)[PieceLayer::Piece];
    // Swaps the local pointers only; the board stays as it is. With two rainbows, `item` is still
    // a rainbow and the next line refuses the pair.
    if (item->pieceType() == PieceType::Rainbow) rainbow.swap(item);
    if (!AsIdleRainbow(*rainbow) || !IsItem(item->pieceType()) || item->pieceType() == PieceType::Rainbow) return false;

    const PieceType sweptType = AsIdleRainbow(*rainbow)->ExecuteRainbow(puzzleData, true);
    if (sweptType == PieceType::None) return false;
    rainbow->combined = true;
    item->combined = true;
    // Reserved like a swept piece, the item is found by EndSweep, which passes it to
    // ResolveItemPosition when the sweep is over.
    item->ReserveRainbow(puzzleData);
    StartSweep(puzzleData, rainbow, cell, sweptType, item->pieceType());
    return true;
}

void PuzzleItemDamageResolver::AddReserveRainbow(const IPiece& srcPiece, PuzzleData& puzzleData) {
    PieceData& board = puzzleData.pieceList;
    const PiecePosition cell = board.GetPosition(srcPiece);
    if (!srcPiece.isStandard() || cell.CheckEmpty()) return;
    const PiecePosition shownAt = srcPiece.nowViewPosition;
    if (!board.CheckInnerArea(shownAt) || board.Get(shownAt).Holds(PieceLayer::Barrier)) return;

    // A held piece is not converted, but it is still reserved below and so waits for the end of
    // the sweep.
    if (puzzleData.reserveChangeRainbowType != PieceType::Empty && !board.Get(cell).Holds(PieceLayer::Hold)) {
        PiecePtr item = puzzleData.Admit(
            CreateChangeRainbowItemPiece(puzzleData.reserveChangeRainbowType, puzzleData.random()), cell);
        item->InitializeBeforeId(srcPiece.id());
        // The piece is replaced rather than destroyed by damage, so its target and erase counts
        // are booked here.
        puzzleData.SubTargetCount(srcPiece);
        puzzleData.AddEraseCountDic(srcPiece.pieceType());
        puzzleData.SetPiece(cell, PieceLayer::Piece, std::move(item));
    }
    // Looked up again, because after a conversion the reservation has to go to the new item and
    // not to `srcPiece`.
    board.PieceAt(cell).ReserveRainbow(puzzleData);
}

PiecePtr PuzzleItemDamageResolver::CreateChangeRainbowItemPiece(PieceType type, Engine::Random& random) {
    // A rocket's direction is drawn anew for each piece: 1 gives RocketH, whichever of the two was
    // asked for.
    if (type == PieceType::RocketH || type == PieceType::RocketV)
        return PieceFactory::Create(random.Range(0, 2) == 1 ? PieceType::RocketH : PieceType::RocketV);
    if (type == PieceType::Missile || type == PieceType::Bomb) return PieceFactory::Create(type);
    throw std::invalid_argument(Describe("レインボーで作成しようとしているアイテムの種類が不正です : {0}", type));
}

bool PuzzleItemDamageResolver::ResolveRainbow(PuzzleData& puzzleData, const ItemExecuteData& itemExecuteData) {
    if (!puzzleData.CheckReservingRainbow() && puzzleData.reserveEraseRainbowPieceList.empty()) return false;
    EndSweep(puzzleData, itemExecuteData.rainbowTargetPieceType, itemExecuteData.executePiece);
    return true;
}

void PuzzleItemDamageResolver::ResolveRainbowResumeClear(PuzzleData& puzzleData) {
    // Both queues need an entry, since `at` throws on an empty one.
    EndSweep(puzzleData, puzzleData.reserveRainbowTypeList().at(0), puzzleData.reserveEraseRainbowPieceList.at(0));
}

void PuzzleItemDamageResolver::EndSweep(PuzzleData& puzzleData, PieceType sweptType, PiecePtr rainbow) {
    // Copied before the erase, so that the rainbow whose sweep ends here is still recognised and
    // destroyed in the loop.
    const std::vector<PiecePtr> waiting = puzzleData.reserveEraseRainbowPieceList;
    puzzleData.RemoveReserveRainbowType(sweptType);
    std::erase(puzzleData.reserveEraseRainbowPieceList, rainbow);

    DamageData damage;
    std::vector<PiecePosition> spentCells;
    for (const PiecePosition cell : puzzleData.pieceList.cells()) {
        // The copied pointer keeps the piece alive while its slot is overwritten.
        const PiecePtr piece = puzzleData.pieceList.Get(cell)[PieceLayer::Piece];
        if (Holds(waiting, *piece)) {
            spentCells.push_back(cell);
            DestroyRainbow(puzzleData, piece, cell);
        } else if (piece->reserveRainbow() && (!piece->isStandard() || piece->pieceType() == sweptType)) {
            // With sweeps of two types pending, ending the first leaves the standard pieces of the
            // second reserved for their own end, while reserved items of either sweep go off now.
            spentCells.push_back(cell);
            const DamageData own = ResolveItemPosition(puzzleData, cell);
            if (own.empty()) EraseSweptPiece(puzzleData, piece, cell);
            damage.Add(own);
        }
    }
    // The item damage is applied only after the loop, so it cannot change cells that the loop has
    // yet to visit. The cells dealt with above are passed as spent, so the chain does not set them
    // off again.
    ResolveChain(puzzleData, std::move(damage), spentCells);
    PuzzleUtil::UpdateLantern(puzzleData);
}

} // namespace Orlep::Puzzle
