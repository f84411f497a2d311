/*
 * Keeps the state of a turn beside the board: ids in use, stage targets, reserved items, missiles
 * and kinds, hints and curtain damage. Damage lets a piece work out its successor and hands that
 * to SetPiece, which retires the old piece. Ids are claimed in CreateGuid and released in
 * SetPiece, so a piece that leaves play must go through the latter. Target and coin gains add up
 * until ResetTurnTarget, and EnablePlayTargetEffect judges them.
 */
#include "game/Puzzle/Board/PuzzleData.h"

#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/ConnectedPieces.h"

#include <algorithm>
#include <stdexcept>

namespace Orlep::Puzzle {

namespace {

// What a turn must gain for the grandmother to react.
constexpr int RemarkableTargetCount = 8;
constexpr int RemarkableCoinCount = 10;

bool HoldsId(const std::vector<PiecePtr>& pieces, PieceId id) {
    return std::ranges::find(pieces, id, &IPiece::id) != pieces.end();
}

/// The heads of all curtains, the greatest parent id first.
std::vector<CurtainPiece*> CurtainsInOrder(const PieceData& board) {
    std::vector<CurtainPiece*> heads;
    for (const PiecePosition cell : board.cells()) {
        IPiece& barrier = *board.Get(cell)[PieceLayer::Barrier];
        if (barrier.pieceType() != PieceType::Curtain) continue;
        if (auto* curtain = barrier.As<CurtainPiece>(); curtain->IsParent()) heads.push_back(curtain);
    }
    std::ranges::stable_sort(heads, std::greater(), &CurtainPiece::parentId);
    return heads;
}

} // namespace

// The insertion fails when the id is in use already, and then another is drawn.
PieceId PuzzleData::CreateGuid() {
    while (true) {
        const PieceId id = PieceId::Draw(random());
        if (m_GuidSet.insert(id).second) return id;
    }
}

// Gives the piece a registered id but does not place it on the board; that takes a separate call
// such as SetPiece.
PiecePtr PuzzleData::Admit(PiecePtr piece, PiecePosition viewPosition) {
    piece->Initialize(*piece, CreateGuid(), viewPosition);
    return piece;
}

void PuzzleData::SetPiece(PiecePosition cell, PieceLayer layer, PiecePtr piece) {
    PiecePtr& slot = pieceList.Get(cell)[layer];
    // When a hit hands back the piece that already stands here, it must keep its id and not be
    // marked as erased.
    if (slot == piece) return;
    // The old piece has to be retired before the assignment, because the slot is the reference
    // through which it is reached.
    m_GuidSet.erase(slot->id());
    slot->SetErased(true);
    slot = std::move(piece);
}

// Retires nothing, since the piece it overwrites still stands elsewhere after a shuffle. SetPiece
// would mark that piece as erased and release its id.
void PuzzleData::SetPieceByShuffle(PiecePosition cell, PieceLayer layer, PiecePtr piece) {
    pieceList.Get(cell)[layer] = std::move(piece);
}

void PuzzleData::Damage(PiecePosition cell, PieceLayer layer, PieceId sourceId) {
    IPiece& piece = *pieceList.Get(cell)[layer];
    if (!piece.isEmpty()) SetPiece(cell, layer, piece.ApplyDamage(1, *this, sourceId));
}

void PuzzleData::DamageByNearMatch(PiecePosition cell, PieceLayer layer, const NearMatchData& match) {
    IPiece& piece = *pieceList.Get(cell)[layer];
    if (IsGimmick(piece.pieceType())) SetPiece(cell, layer, piece.ApplyNearMatchDamage(match, *this));
}

const StageTarget* PuzzleData::FindTarget(PieceType type) const {
    const auto target = std::ranges::find(stageTargetList, type, &StageTarget::pieceType);
    return target == stageTargetList.end() ? nullptr : &*target;
}

StageTarget* PuzzleData::FindTargetToChange(PieceType type) {
    // The cast only takes off the const that FindTarget adds; this method itself runs on an object
    // that may change.
    return const_cast<StageTarget*>(FindTarget(type));
}

bool PuzzleData::StillAsksFor(PieceType type) const {
    const StageTarget* target = FindTarget(type);
    return target && target->count > 0;
}

void PuzzleData::SubTargetCount(PieceType type) {
    StageTarget* target = FindTargetToChange(type);
    if (!target) return;
    // The count stops at 0, and a piece beyond the goal does not raise the turn's gain. The
    // large-target flag below is set even then, provided the kind is among the targets.
    if (target->count > 0) {
        --target->count;
        ++m_TurnTargetCount;
    }
    if (CheckIsLargeTarget(type)) m_EraseLargeTarget = true;
}

void PuzzleData::AddTargetCount(PieceType type) {
    if (StageTarget* target = FindTargetToChange(type)) ++target->count;
}

bool PuzzleData::CheckIsLargeTarget(PieceType type) {
    const PieceClass* pieceClass = PieceClass::Find(type);
    return pieceClass && pieceClass->family == PieceFamily::Parent;
}

void PuzzleData::AddCoinCount(int count) {
    coinCount += count;
    m_TurnCoinCount += count;
}

void PuzzleData::ResetTurnTarget() {
    m_EraseLargeTarget = false;
    m_TurnTargetCount = 0;
    m_TurnCoinCount = 0;
}

// Eight targets are enough alone, and so is one large target. Seven targets with nine coins are
// not, as the two gains are never added together. Coins count only while m_Clear is false.
bool PuzzleData::EnablePlayTargetEffect() const {
    return m_EraseLargeTarget || m_TurnTargetCount >= RemarkableTargetCount ||
           (!m_Clear && m_TurnCoinCount >= RemarkableCoinCount);
}

void PuzzleData::AddItemExecuteData(PiecePtr executePiece, PieceType type, PiecePosition position, DamageData damage,
                                    PieceType combineType, PieceType rainbowTargetType) {
    // The data joins the last step, so one must exist before back() is called.
    if (itemExecuteTurnDataList.empty()) AddItemExecuteTurn();
    itemExecuteTurnDataList.back().itemExecuteDataList.push_back({PieceId::Draw(random()), std::move(executePiece),
                                                                  type, position, std::move(damage), combineType,
                                                                  rainbowTargetType});
    LogDebug(log(), "AddItemExecuteData : {0} Position : {1}  CombineType : {2}", type, position, combineType);
}

void PuzzleData::SubItemExecuteTurn() {
    // Calling pop_back on an empty list is undefined, hence the explicit error.
    if (itemExecuteTurnDataList.empty()) throw std::out_of_range("There is no chain step to remove");
    itemExecuteTurnDataList.pop_back();
}

// A piece is spoken for if a reserved step covers its end position or if a bonus item is to take
// its place, which is matched by the id from before the change.
bool PuzzleData::CheckReserveItemExecuteErase(const IPiece& piece) const {
    const auto hitsPiece = [&](const ItemExecuteTurnData& step) {
        return step.CheckExecutePosition(piece.endPosition);
    };
    const auto replacesPiece = [&](const PiecePtr& item) { return item->beforeChangeId() == piece.id(); };
    return std::ranges::any_of(itemExecuteTurnDataList, hitsPiece) ||
           std::ranges::any_of(bonusItemData.itemPieceList, replacesPiece);
}

// Spends the count of each curtain subtype on its curtains in turn. With a count of 5 and curtains
// of 3 and 4 hp, the first is dealt 5 and absorbs 3, and the second is dealt the remaining 2. The
// count then stands at -2, so further curtains of that subtype are skipped.
void PuzzleData::ExecuteEraseCountDic() {
    for (CurtainPiece* curtain : CurtainsInOrder(pieceList)) {
        int& remaining = m_EraseCountDic.at(static_cast<std::size_t>(curtain->subType()));
        if (remaining <= 0) continue;
        LogDebug(log(), "すだれダメージ : {0} to {1}", remaining, curtain->parentId());
        // The hp must be read before the damage is dealt, or the amount absorbed would come out
        // wrong.
        const int absorbed = curtain->hp();
        curtain->ApplyCurtainDamage(remaining);
        remaining -= absorbed;
    }
    InitEraseCountDic();
}

void PuzzleData::AddHint(PiecePtr movePiece, PiecePosition backVector, std::span<const PiecePosition> matchCells,
                         HintPriority priority) {
    std::vector<PiecePtr> pieces;
    pieces.reserve(matchCells.size());
    for (const PiecePosition cell : matchCells) pieces.push_back(pieceList.Get(cell)[PieceLayer::Piece]);
    // The hint stores the move itself, the reverse of the vector passed in: (1,0) becomes (-1,0).
    // It holds the pieces and not their cells.
    m_HintDataList.push_back({std::move(movePiece), -backVector, std::move(pieces), priority});
}

void PuzzleData::SortHint() {
    // A stable sort keeps hints of equal priority in the order in which they were added.
    std::ranges::stable_sort(m_HintDataList, std::greater(), &HintData::priority);
}

void PuzzleData::AddMatchGenerateItemData(PiecePtr item, std::vector<PiecePtr> erasedPieces) {
    generateItemDataList.push_back({std::move(item), std::move(erasedPieces)});
}

bool PuzzleData::CheckMatchGeneratedItem(const IPiece& piece) const {
    return std::ranges::any_of(generateItemDataList, [&](const MatchGenerateItemData& made) {
        return made.generateItemPiece->id() == piece.id();
    });
}

bool PuzzleData::CheckMatchGenerateItemErasePiece(const IPiece& piece) const {
    return std::ranges::any_of(generateItemDataList, [&](const MatchGenerateItemData& made) {
        return HoldsId(made.eraseStandardPieceList, piece.id());
    });
}

void PuzzleData::AddReserveMissileTarget(const MissileTarget& target) {
    m_ReserveMissileTargetDic.insert_or_assign(target.missileData.id, target);
    m_ReserveMissileTargetIds.insert(target.targetPiece->id());
}

void PuzzleData::RemoveReserveMissileTarget(const MissileTarget& target) {
    // The target may be the very entry that goes, so that goes last.
    m_ReserveMissileTargetIds.erase(target.targetPiece->id());
    // The id is copied because a key inside the entry would be destroyed during its own erasure.
    const PieceId missileId = target.missileData.id;
    m_ReserveMissileTargetDic.erase(missileId);
}

MissileTarget* PuzzleData::GetMissileTarget(PieceId missileId) {
    const auto entry = m_ReserveMissileTargetDic.find(missileId);
    return entry == m_ReserveMissileTargetDic.end() ? nullptr : &entry->second;
}

void PuzzleData::AddReserveRainbowType(PieceType type) {
    if (type != PieceType::None && type != PieceType::Empty) m_ReserveRainbowTypeList.push_back(type);
}

// Takes out one reservation only. A kind that was reserved twice stays reserved once.
void PuzzleData::RemoveReserveRainbowType(PieceType type) {
    const auto entry = std::ranges::find(m_ReserveRainbowTypeList, type);
    if (entry != m_ReserveRainbowTypeList.end()) m_ReserveRainbowTypeList.erase(entry);
}

bool PuzzleData::CheckTypeChanging() const {
    return pieceList.AnyPiece([](const IPiece& piece) { return piece.typeChanging(); });
}

// Collects cells and pieces in two parallel lists, shuffles only the pieces and writes them back,
// so the same pieces fill the same cells. Collecting has to finish before the first write, which
// would otherwise overwrite a piece not yet listed.
void PuzzleData::Shuffle() {
    std::vector<PiecePosition> cells;
    std::vector<PiecePtr> pieces;
    for (const PiecePosition cell : pieceList.cells()) {
        if (!CheckEnableShuffle(pieceList.Get(cell))) continue;
        cells.push_back(cell);
        pieces.push_back(pieceList.Get(cell)[PieceLayer::Piece]);
    }
    random().Shuffle(pieces);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SetPieceByShuffle(cells[i], PieceLayer::Piece, pieces[i]);
        // The piece's own position and fall path must follow it to the new cell, since GetPosition
        // tries the end position first.
        pieces[i]->InitializePosition(cells[i]);
        pieces[i]->fallInfo.Reset(cells[i]);
    }
}

std::map<PieceType, int> PuzzleData::GetAllGeneratePoint() const {
    // Piece01 stands for the standard kinds and Random together and starts at 1, so it is present
    // even without spawn points. List entries are counted, not cells: two cells that each list
    // only Random give it 3.
    std::map<PieceType, int> counts{{PieceType::Piece01, 1}};
    for (const PiecePosition cell : pieceList.cells())
        for (const PieceType type : pieceList.Get(cell).generateData().pieceList)
            ++counts[IsStandard(type) || type == PieceType::Random ? PieceType::Piece01 : type];
    return counts;
}

} // namespace Orlep::Puzzle
