// What the page asks the board to play as a whole: shuffles, added items and the clear.

#include "game/Screens/Puzzle/Board/PuzzleGameView.h"

#include "engine/Core/ScopeGuard.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Puzzle/Rules/PuzzleUtil.h"
#include "game/Screens/Puzzle/Effects/BonusItemAnimationView.h"
#include "game/Screens/Puzzle/Effects/ClearItemGenerateEffectView.h"
#include "game/Screens/Puzzle/Effects/ShuffleAnimation.h"
#include "game/Screens/Puzzle/Effects/StageClearAnimation.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {
namespace {

// Sets the pace of the turn countdown: with 12 turns left, the counting alone takes at least 12 ×
// 100 ms = 1.2 s.
constexpr auto CountDownInterval = 100ms;
constexpr auto PauseBeforeClearItems = 500ms;

} // namespace

Task<> PuzzleGameView::PlayShuffleAnimation() {
    return m_ShuffleAnimation.PlayAsync();
}

// Slides the views to where the model's pieces now lie. The model must be shuffled before this is
// called, since the views' own cells serve as the old positions.
Task<> PuzzleGameView::Shuffle() {
    m_Shuffling = true;
    // The guard lives in the coroutine's frame, so the flag stays up across the await and drops
    // even if a missing view throws.
    const ScopeGuard done([this] { m_Shuffling = false; });
    std::vector<Task<>> moves;
    for (const PiecePosition cell : m_PuzzleData.pieceList.cells()) {
        const IPiece& piece = m_PuzzleData.pieceList.PieceAt(cell);
        if (piece.isEmpty()) continue;
        PieceComponentBase* view = m_PieceComponentList.Get(PieceLayer::Piece, piece.id());
        if (!view)
            throw std::logic_error(
                Describe("シャッフル実行時にピースが消えています : {0} {1}", piece.pieceType(), piece.id()));
        // A view still holding another cell has to travel, and pieces that kept their place add no
        // task.
        if (view->piecePosition() != cell) moves.push_back(view->ShuffleMoveAsync(GetCellLocalPosition(cell)));
    }
    co_await WhenAll(std::move(moves));
}

// Puts the new item on the effect layer while it makes its entrance. PlayAddUseItem moves it back
// to "Puzzle" afterwards.
PieceComponentBase& PuzzleGameView::CreateAddedItem(const PiecePtr& item) {
    PieceComponentBase& view = CreatePiece(item, item->endPosition);
    view.SetSortingLayer("PuzzleEffect");
    return view;
}

/// A piece that gave way to an item wears the curtains of its colour down like any other.
void PuzzleGameView::CountReplacedPieces(const BonusItemData& placed) {
    for (const PieceType replaced : placed.replacedTypeList) m_PuzzleData.AddEraseCountDic(replaced);
}

Task<> PuzzleGameView::PlayAddUseItem() {
    // A copy, so that the second loop and the count work on the same items even if the model's
    // data changes during the await.
    const BonusItemData placed = m_PuzzleData.bonusItemData;
    std::vector<Task<>> entrances;
    for (const PiecePtr& item : placed.itemPieceList) {
        entrances.push_back(CreateAddedItem(item).PlayItemGenerateAnimation());
        m_Deps.audio.PlaySE(SoundNameKeys::seItemAppears);
    }
    co_await WhenAll(std::move(entrances));

    for (const PiecePtr& item : placed.itemPieceList) {
        // Looked up again by id, because the view may have gone while the entrances played. The
        // replaced piece stays until now, so its cell isn't bare beneath the arriving item.
        if (PieceComponentBase* view = m_PieceComponentList.Get(item->id())) view->SetSortingLayer("Puzzle");
        EraseReplacedPiece(*item);
    }
    CountReplacedPieces(placed);
}

Task<> PuzzleGameView::PlayAddBonusItem() {
    const BonusItemData placed = m_PuzzleData.bonusItemData;
    if (placed.itemPieceList.empty()) co_return;
    std::vector<PieceComponentBase*> added;
    std::vector<PieceComponentBase*> replaced;
    for (const PiecePtr& item : placed.itemPieceList) {
        added.push_back(&CreateAddedItem(item));
        // A missing view is passed on as null, which keeps both lists the same length: added[i]
        // and replaced[i] belong to the same item.
        replaced.push_back(m_PieceComponentList.Get(item->beforeChangeId()));
    }
    co_await m_BonusItemView.PlayAsync(std::move(added), std::move(replaced), m_Offset);
    CountReplacedPieces(placed);
}

// Not a coroutine, so the flag is set and the tutorial erased at the call itself, before the
// returned task is awaited.
Task<> PuzzleGameView::ViewClear() {
    m_Clear = true;
    EraseTutorialView();
    return StageClear().PlayAsync();
}

void PuzzleGameView::CoverClear(bool isCovered) {
    if (m_StageClearAnimation) m_StageClearAnimation->Cover(isCovered);
}

// Few boards are cleared in the frame that opens them, so the show is built only when it is first played. It takes
// the place among the board's shows that it would have had from the start, so that it draws in the same order.
StageClearAnimation& PuzzleGameView::StageClear() {
    if (m_StageClearAnimation) return *m_StageClearAnimation;
    m_StageClearAnimation = &m_Deps.loader.Create<StageClearAnimation>("StageClearAnimation", node());
    m_StageClearAnimation->node().SetSiblingIndex(m_BonusItemView.node().siblingIndex());
    // Registered where the animation is built, so later calls, which return early, don't add a
    // second listener.
    Listen(m_StageClearAnimation->onResumeClearEffect(), [this] { m_Events.onResumeClearEffect.Publish(); });
    return *m_StageClearAnimation;
}

Task<> PuzzleGameView::GenerateClearItem(std::vector<PiecePtr> items, Vec2 turnCountPosition, CancellationToken token) {
    token.ThrowIfCancelled();
    m_Deps.util.Shuffle(items);
    std::vector<Task<>> flights;
    // Counts on a local copy and starts at most one flight a turn. With 3 turns and 2 items it
    // publishes 2, 1 and 0, and items fly at 2 and 1; with 5 items, two get no flight.
    for (int turns = m_PuzzleData.turnCount; turns > 0;) {
        m_Events.onSubTurn.Publish(--turns);
        if (flights.size() < items.size())
            flights.push_back(PlayGenerateItemEffect(items[flights.size()], turnCountPosition, token));
        co_await Delay(CountDownInterval, token);
    }
    co_await WhenAll(std::move(flights));
    // Runs after the flights have landed and gives a view to pieces in the model that still lack
    // one.
    co_await UpdatePieceData();
    co_await Delay(PauseBeforeClearItems, token);
}

Task<> PuzzleGameView::PlayGenerateItemEffect(PiecePtr item, Vec2 turnCountPosition, CancellationToken token) {
    co_await m_ClearItemGenerateEffectView.Play(turnCountPosition, GetCellWorldPosition(item->endPosition), token);
    token.ThrowIfCancelled();
    // An update during the flight may have shown the item already, or the item may have been
    // erased. Without this check it could get a second view or come back.
    if (!item->erased() && !m_PieceComponentList.Get(item->id())) ShowNewPiece(item, item->endPosition);
}

} // namespace Orlep::Puzzle
