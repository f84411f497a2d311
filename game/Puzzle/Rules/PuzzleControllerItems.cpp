/*
 * Puts item pieces in place of free standard pieces, for continues, waiting rewards, stuck boards
 * and the clear sequence. GetEnableGenerateItemPosition supplies the free cells in random order,
 * and the placing methods take cells from its front until items or cells run out. GenerateItem
 * does each replacement; PlaceBonusItems also records the pieces in bonusItemData, from which its
 * callers learn how many found room.
 */
#include "game/Puzzle/Rules/PuzzleController.h"

#include "game/Puzzle/Rules/PuzzleUtil.h"

#include <algorithm>

namespace Orlep::Puzzle {

namespace {

using enum PieceType;

constexpr std::array Rockets = {RocketH, RocketV};
constexpr std::array ShuffleBonusItems = {RocketH, RocketV, Missile, Bomb};
constexpr std::array ClearItems = {RocketH, RocketV, Bomb};

} // namespace

// Whatever is neither a rocket nor a bomb becomes a Rainbow.
PieceType PuzzleController::DrawItemType(SupportItemId item) {
    if (item == SupportItemId::Rocket) return m_Deps.random.Pick(Rockets);
    return item == SupportItemId::Bomb ? Bomb : Rainbow;
}

void PuzzleController::Continue(const ContinueData& continueData) {
    AddTurn(continueData.move);
    std::vector<PieceType> types;
    types.reserve(continueData.itemList.size());
    for (const SupportItemId item : continueData.itemList) types.push_back(DrawItemType(item));
    GenerateBonusItem(types);
}

void PuzzleController::GenerateBonusItem(std::span<const PieceType> types) {
    m_PuzzleData.bonusItemData = {};
    if (types.empty()) return;
    PlaceBonusItems(types);
    BlockUpdate();
}

// Items are placed in list order, so the placed ones are exactly the front of the list. With three
// waiting and two free cells, the first two are struck off and the third stays for a later call.
bool PuzzleController::PlaceWaitingItems(std::vector<PieceType>& waiting) {
    if (waiting.empty()) return false;
    GenerateBonusItem(waiting);
    const auto placed = std::ssize(m_PuzzleData.bonusItemData.itemPieceList);
    waiting.erase(waiting.begin(), waiting.begin() + placed);
    return placed > 0;
}

bool PuzzleController::CreateRandomBonusItem() {
    PlaceBonusItems(std::array{m_Deps.random.Pick(ShuffleBonusItems)});
    return !m_PuzzleData.bonusItemData.itemPieceList.empty();
}

void PuzzleController::PlaceBonusItems(std::span<const PieceType> types) {
    const std::vector<PiecePosition> cells = GetEnableGenerateItemPosition();
    BonusItemData placed;
    for (std::size_t i = 0; i < std::min(types.size(), cells.size()); ++i) {
        // The old kind has to be read before GenerateItem on the next line replaces the piece.
        placed.replacedTypeList.push_back(GetPieceData().PieceAt(cells[i]).pieceType());
        placed.itemPieceList.push_back(GenerateItem(cells[i], types[i]));
    }
    m_PuzzleData.bonusItemData = std::move(placed);
}

// Leaves turnCount as it is. With 5 moves left and 3 free cells it places 3 items.
std::vector<PiecePtr> PuzzleController::GenerateClearItem() {
    std::vector<PiecePtr> items;
    for (const PiecePosition cell : GetEnableGenerateItemPosition()) {
        // The signed size keeps the comparison right for a turnCount of 0 or less, which places
        // nothing.
        if (std::ssize(items) >= m_PuzzleData.turnCount) break;
        items.push_back(GenerateItem(cell, m_Deps.random.Pick(ClearItems)));
    }
    return items;
}

PiecePtr PuzzleController::GenerateItem(PiecePosition cell, PieceType type) {
    // A reference to the piece that is about to go: its id and its target count must be taken
    // before SetPiece puts the item in the cell.
    const IPiece& replaced = GetPieceData().PieceAt(cell);
    PiecePtr item = PuzzleUtil::GenerateItem(type, m_PuzzleData, cell);
    item->InitializeBeforeId(replaced.id());
    m_PuzzleData.SubTargetCount(replaced);
    m_PuzzleData.SetPiece(cell, PieceLayer::Piece, item);
    return item;
}

std::vector<PiecePosition> PuzzleController::GetEnableGenerateItemPosition() {
    std::vector<PiecePosition> cells;
    for (const PiecePosition cell : GetPieceData().cells())
        if (CheckEnableGenerateItem(GetPieceLayer(cell))) cells.push_back(cell);
    m_Deps.util.Shuffle(cells);
    return cells;
}

// Needs no shuffled list, so asking draws no random numbers and stops at the first free cell.
bool PuzzleController::CheckRoomForItem() const {
    return std::ranges::any_of(m_PuzzleData.pieceList, [](const PieceWidthData& column) {
        return std::ranges::any_of(column, CheckEnableGenerateItem);
    });
}

} // namespace Orlep::Puzzle
