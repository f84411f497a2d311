// Bringing the piece views into line with the model.

#include "game/Screens/Puzzle/Board/PuzzleGameView.h"

#include "engine/Core/ScopeGuard.h"
#include "engine/Scene/Animator.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Pieces/BlockPieces.h"
#include "game/Screens/Puzzle/Effects/ItemEffects.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"
#include "game/Services/VibrationController.h"

namespace Orlep::Puzzle {
namespace {

std::string_view SoundOfMaking(PieceType item) {
    switch (item) {
    case PieceType::Rainbow: return SoundNameKeys::seMakeRainbow;
    case PieceType::Missile: return SoundNameKeys::seMakeMissile;
    case PieceType::Bomb: return SoundNameKeys::seMakeBomb;
    case PieceType::RocketH:
    case PieceType::RocketV: return SoundNameKeys::seMakeRocket;
    default: return {};
    }
}

} // namespace

// Forgets which activations have been played. The other updates keep the set, so that a chain
// still listed in the model isn't played again.
Task<> PuzzleGameView::UpdateControlPieceData() {
    m_ProcessedItemIds.clear();
    return UpdatePieceData();
}

Task<> PuzzleGameView::UpdatePieceDataAfterRainbow() {
    // Comes before the update, because RefreshPiece may reserve pieces afresh and a later stop
    // could undo that.
    StopReserveRainbow();
    return UpdatePieceData();
}

// Walks each cell and layer of the model: a piece with a view is refreshed and moved, and one
// without gets a new view. Views that the walk didn't meet are then erased. The returned task
// waits for swaps and item effects, while falls, match flights and the bubble's spread run on
// without being awaited.
Task<> PuzzleGameView::UpdatePieceData() {
    std::vector<Task<>> awaited;
    Views present;
    for (const PiecePosition cell : m_PuzzleData.pieceList.cells()) {
        for (const PieceLayer layer : AllPieceLayers) {
            if (!m_PuzzleData.pieceList.Get(cell).Holds(layer)) continue;
            const PiecePtr piece = m_PuzzleData.pieceList.Get(cell)[layer];
            PieceComponentBase* view = m_PieceComponentList.Get(layer, piece->id());
            if (view) {
                RefreshPiece(*view);
                MovePiece(*view, cell, awaited);
            }
            // New views count as present too, or EraseVanishedPieces would take them for
            // leftovers.
            present.insert(view ? view : &ShowNewPiece(piece, cell));
        }
    }
    EraseVanishedPieces(present);
    // Exchanging the list for an empty one keeps the next update from playing the same flights
    // again. It follows the walk because the made item needs its view as the target.
    for (MatchGenerateItemData& made : std::exchange(m_PuzzleData.generateItemDataList, {}))
        GenerateMatchItemSingle(std::move(made)).Forget();
    ErodeBubble();
    // Added last, so that the effects find the views of new pieces in place.
    awaited.push_back(PlayItem());
    return WhenAll(std::move(awaited));
}

// Creates the view at the cell where its fall begins, if the piece has one, and otherwise at its
// own cell. Just one entrance animation is chosen, and a reserved rainbow takes precedence over an
// item made by a match.
PieceComponentBase& PuzzleGameView::ShowNewPiece(const PiecePtr& piece, PiecePosition cell) {
    const bool enters = !piece->fallStartPosition.CheckEmpty();
    PieceComponentBase& view = CreatePiece(piece, enters ? piece->fallStartPosition : cell);
    if (enters) view.Fall();
    if (enters && !piece->generateFall) m_ShownReleases.insert(piece->id());
    if (!piece->swapAbovePosition.CheckEmpty())
        view.SwapAbove(GetCellLocalPosition(piece->swapAbovePosition), piece->swapAbovePosition);

    if (piece->reserveRainbow())
        view.PlayRainbowGenerateAnimation();
    else if (m_PuzzleData.CheckMatchGeneratedItem(*piece))
        view.PlayMatchGenerateItemAnimation();
    else
        view.PlayGenerateAnimation();
    // The old piece is found by the id that the new one carries in beforeChangeId.
    EraseReplacedPiece(*piece);
    return view;
}

// Does nothing if the old view is already gone, so it may be called for a piece that replaced
// nothing on screen. m_SwallowedId is set only when a bubble replaces a piece that still has a
// view.
void PuzzleGameView::EraseReplacedPiece(const IPiece& replacement) {
    PieceComponentBase* replaced = m_PieceComponentList.Get(replacement.layer(), replacement.beforeChangeId());
    if (!replaced) return;
    if (replacement.pieceType() == PieceType::Bubble) m_SwallowedId = replacement.beforeChangeId();
    replaced->Erase(false);
}

void PuzzleGameView::RefreshPiece(PieceComponentBase& view) {
    const PiecePtr piece = view.pieceData();
    // A piece waiting for an item's effect keeps its old look, since refreshing it now would show
    // the damage before the effect arrives.
    if (!IsLeftToItemEffect(*piece)) view.UpdatePieceData(piece);
    // Under ice or a rope it is the cover that the sweep will break.
    if (piece->reserveRainbow() && !view.isReserveErase() &&
        !m_PieceComponentList.Get(PieceLayer::Hold, piece->endPosition))
        view.ReserveRainbow();
}

// Picks one way to move, in order of precedence: swapping above another cell, staying put,
// falling, or sliding in a swap. Only the slide adds a task to swaps, so an update doesn't wait
// for falls.
void PuzzleGameView::MovePiece(PieceComponentBase& view, PiecePosition cell, std::vector<Task<>>& swaps) {
    const IPiece& piece = *view.pieceData();
    if (!piece.swapAbovePosition.CheckEmpty())
        return view.SwapAbove(GetCellLocalPosition(piece.swapAbovePosition), piece.swapAbovePosition);
    if (view.piecePosition() == cell) return;

    const SwapData& swap = m_PuzzleData.swapData;
    // The view still holds its old cell, and that is what is tested against the swap. Layers other
    // than Piece always fall here.
    if (piece.layer() != PieceLayer::Piece || !swap.CheckSwapPosition(view.piecePosition(), m_PuzzleData))
        return view.Fall();
    m_Deps.audio.PlaySE(swap.reverse ? SoundNameKeys::seSwapUndone : SoundNameKeys::seSwap);
    // Cancellation is suppressed so that one interrupted slide doesn't end the whole update
    // through WhenAll.
    swaps.push_back(view.Move(GetCellLocalPosition(cell), cell).SuppressCancellation().WithoutValue());
}

/// What an item did to a piece shows when its effect gets there. For a block that goes for any of its cells.
bool PuzzleGameView::IsLeftToItemEffect(const IPiece& piece) const {
    if (m_PuzzleData.CheckReserveItemExecuteErase(piece)) return true;
    // The family is checked first because the cast below needs a parent piece.
    if (piece.pieceClass().family != PieceFamily::Parent) return false;
    return std::ranges::any_of(piece.As<IParentPiece>()->childPieceList(), [this](const PiecePtr& child) {
        return m_PuzzleData.CheckReserveItemExecuteErase(*child);
    });
}

// Erases views whose pieces have left the model, except those that something else will remove:
// views already leaving, pieces an item effect has yet to reach, and pieces flying into an item
// made by a match.
void PuzzleGameView::EraseVanishedPieces(const Views& present) {
    bool erased = false;
    for (const PieceLayer layer : AllPieceLayers) {
        for (PieceComponentBase* view : m_PieceComponentList.Values(layer)) {
            if (present.contains(view) || view->isLeaving()) continue;
            const IPiece& piece = *view->pieceData();
            if (IsLeftToItemEffect(piece) || m_PuzzleData.CheckMatchGenerateItemErasePiece(piece)) continue;
            view->Erase(true);
            erased = true;
        }
    }
    // One vibration for the whole sweep, however many views went.
    if (erased) m_Deps.vibration.Play(VibrationController::HapticType::Medium);
}

// Takes the data by value because the task is forgotten by its caller, and the coroutine's frame
// must own the pieces until the flights end. If the item has no view, nothing flies and no sound
// plays.
Task<> PuzzleGameView::GenerateMatchItemSingle(MatchGenerateItemData made) {
    PieceComponentBase* item = m_PieceComponentList.Get(PieceLayer::Piece, made.generateItemPiece->id());
    if (!item) co_return;
    std::vector<Task<>> flights;
    for (const PiecePtr& piece : made.eraseStandardPieceList)
        if (PieceComponentBase* view = m_PieceComponentList.Get(PieceLayer::Piece, piece->id()))
            flights.push_back(view->GenerateItemMoveAndEraseAsync(*item));
    co_await WhenAll(std::move(flights));
    m_Deps.audio.PlaySE(SoundOfMaking(made.generateItemPiece->pieceType()));
}

void PuzzleGameView::ErodeBubble() {
    if (!m_PuzzleData.bubbleErodeData.IsPending()) return;
    // Taken out of the model before the views are looked up, so a spread is tried once even if one
    // of its views is missing.
    const BubbleErodeData spread = std::exchange(m_PuzzleData.bubbleErodeData, {});
    const PieceComponentBase* source = m_PieceComponentList.Get(PieceLayer::Piece, spread.baseBubblePiece->id());
    PieceComponentBase* bubble = m_PieceComponentList.Get(PieceLayer::Piece, spread.erodeBubblePiece->id());
    if (!source || !bubble) return;
    m_Deps.audio.PlaySE(SoundNameKeys::seBubbleSpreads);
    bubble->EffectMoveAsync(source->node().worldPosition(), bubble->node().worldPosition()).Forget();
}

/// The steps of a chain play one after the other, and the effects of a step together.
Task<> PuzzleGameView::PlayItem() {
    // The whole chain is taken on at once, or an update that overlaps this one would play its later steps too early.
    std::vector<ItemExecuteTurnData> chain;
    for (const ItemExecuteTurnData& step : m_PuzzleData.itemExecuteTurnDataList) {
        ItemExecuteTurnData fresh;
        // An id enters the set on first sight. If the steps are {1, 2} and {3} and 1 was played
        // before, this chain becomes {2} and {3}, and an overlapping update finds nothing fresh. A
        // step left empty is kept and has no effects to wait for.
        for (const ItemExecuteData& activation : step.itemExecuteDataList)
            if (m_ProcessedItemIds.insert(activation.id).second) fresh.itemExecuteDataList.push_back(activation);
        chain.push_back(std::move(fresh));
    }

    // A counter instead of a flag, since chains can overlap: with two running, the first to end
    // leaves 1.
    ++m_ExecutingChains;
    const ScopeGuard done([this] { --m_ExecutingChains; });
    for (const ItemExecuteTurnData& step : chain) {
        std::vector<Task<>> effects;
        effects.reserve(step.itemExecuteDataList.size());
        // The activations are passed by reference, and chain keeps them alive in the coroutine's
        // frame until their effects are over.
        for (const ItemExecuteData& activation : step.itemExecuteDataList)
            effects.push_back(PlayItemEffect(activation));
        co_await WhenAll(std::move(effects));
    }
}

Task<> PuzzleGameView::PlayItemEffect(const ItemExecuteData& activation) {
    IItemEffect* effect =
        CreateItemEffect(activation.executePieceType, activation.combinePieceType, m_EffectParent, m_Deps.audio);
    // Without an effect there is no vibration and the step gets an empty task. A rainbow is
    // reserved instead of played.
    if (!effect) {
        if (activation.executePieceType == PieceType::Rainbow) ReserveRainbow(activation);
        return {};
    }
    m_Deps.vibration.Play(VibrationController::HapticType::Medium);
    return effect
        ->Play({m_PuzzleData, m_PieceComponentList, activation, GetEffectPosition(activation), m_ShakeAnimator})
        .WithoutValue();
}

/// The bow shoots from the left end of its row, and the fireworks rise from the foot of their column.
Vec2 PuzzleGameView::GetEffectPosition(const ItemExecuteData& activation) const {
    const PiecePosition cell = activation.executePosition;
    // For an item at (4, 6), the bow starts at (0, 6), and the fireworks start at (4, 0) lowered
    // by half a cell, the bottom edge of the column.
    switch (activation.executePieceType) {
    case PieceType::Bow: return GetCellWorldPosition({0, cell.y});
    case PieceType::Fireworks: return GetCellWorldPosition({cell.x, 0}) - Vec2{0, BoardGeometry::CellSize / 2};
    default: return GetCellWorldPosition(cell);
    }
}

} // namespace Orlep::Puzzle
