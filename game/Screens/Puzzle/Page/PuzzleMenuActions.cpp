// Answering the player, and what happens while the player does nothing.

#include "game/Screens/Puzzle/Page/PuzzleMenu.h"

#include "engine/Services/ISceneLoader.h"
#include "game/Data/ITutorialManager.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Screens/Common/IItemSale.h"
#include "game/Screens/Common/IItemSaleRepository.h"
#include "game/Screens/Common/IPuzzleFailed.h"
#include "game/Screens/Puzzle/Page/Hint.h"
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"
#include "game/Screens/Puzzle/PuzzleTutorialChecker.h"
#include "game/Screens/Puzzle/SupportItemKinds.h"

namespace Orlep::Puzzle {
namespace {

// Throws for a piece that is not a support item. BuySupportItem calls it while building its
// request, so in that case neither the request is set nor the dialog changed.
LogBundleId BundleOf(PieceType supportItem) {
    const SupportItemKind* kind = FindSupportItem(supportItem);
    if (!kind) throw std::invalid_argument(Describe("{0}は購入可能な下部アイテムではありません", supportItem));
    return kind->bundle;
}

} // namespace

void PuzzleMenu::ListenToPlayer() {
    const PuzzleEvents& events = m_Presenter.events();
    m_Stage.Listen(backKey().onBack(), [this] { OnBack(); });
    m_Stage.Listen(events.changeModalIndex,
                   [this](ModalIndex index) { IsTestPlay() ? OnBack() : modals().Push(index); });
    m_Stage.Listen(events.onSwap, [this](const SwapData& swap) {
        if (AcceptMove()) UpdateSwap(swap);
    });
    m_Stage.Listen(events.onSelect, [this](const PiecePtr& piece) {
        if (AcceptMove()) UpdateSelect(m_Stage, piece).Forget();
    });

    m_Stage.Listen(events.onSelectSupportItem, [this](PieceType type) { SelectSupportItem(type); });
    m_Stage.Listen(events.onCancelSupportItem, [this] { m_PuzzleController.CancelSelectSupportItem(); });
    m_Stage.Listen(events.onUseSupportItem,
                   [this](PieceType type, PiecePosition cell) { return UseSupportItem(m_Stage, type, cell); });
    m_Stage.Listen(events.onBuySupportItem, [this](PieceType type) { BuySupportItem(type); });
    m_Stage.Listen(m_Deps.itemSale.onBuy(), [this] { RefreshSupportItems(); });

    m_Stage.Listen(events.onTutorialClick, [this] {
        AdvanceTutorial();
        EndTutorial();
    });
    m_Stage.Listen(m_Deps.tutorials.onCloseModal(), [this] { EndTutorial(); });

    m_Stage.Listen(events.onResumeClearEffect, [this] { SkipClearEffect(); });
    m_Stage.Listen(m_Deps.puzzleFailed.onContinue(), [this](const ContinueData& data) { Continue(data); });
}

// A stage starts with puzzleUpdating true, so nothing is accepted until Begin or a settled turn
// clears it.
bool PuzzleMenu::EnableControl() const {
    return !m_State.puzzleUpdating && !m_State.itemGenerating && !m_State.clear && !m_State.end;
}

// The idle waits restart before the rules judge the move, so a swap that is then refused restarts
// them too.
bool PuzzleMenu::AcceptMove() {
    if (!EnableControl()) return false;
    AdvanceTutorial();
    m_Presenter.PlayGrandmaIdleManyTurn();
    m_State.grandmaSleepWait = IdleSeconds;
    ResetHint();
    return true;
}

/// The turn goes on when the board reports that the pieces have changed places.
void PuzzleMenu::UpdateSwap(const SwapData& swap) {
    // A refused swap must return before BeginPass: no pass would follow to clear puzzleUpdating,
    // and the board would stay locked.
    if (!m_PuzzleController.Swap(swap)) return;
    BeginPass();
    m_Presenter.UpdateControl().Forget();
}

// The piece is taken by value because it is used in a coroutine that outlives the event. The pass
// number is drawn first and kept to the end: if this is pass 7 and a report starts pass 8
// meanwhile, Settle drops 7 and leaves the turn's end to 8.
Task<> PuzzleMenu::UpdateSelect(TaskGroup& stage, PiecePtr piece) {
    const int pass = BeginPass();
    m_PuzzleController.Select(*piece);
    co_await m_Presenter.UpdateControl();
    co_await UpdatePuzzleInline(stage, pass);
}

void PuzzleMenu::SelectSupportItem(PieceType type) {
    if (!EnableControl()) return;
    AdvanceTutorial();
    m_Presenter.ViewTutorial(m_Deps.tutorialChecker.Get());
    m_PuzzleController.PrepareSelectSupportItem();
    m_Presenter.SelectSupportItem(type);
}

Task<> PuzzleMenu::UseSupportItem(TaskGroup& stage, PieceType type, PiecePosition cell) {
    ResetHint();
    // A shuffle has no cell to check. Any other item that is refused here starts no turn and is
    // not noted for charging.
    if (type != PieceType::Shuffle && !m_PuzzleController.SelectSupportItem(type, cell)) co_return;
    AdvanceTutorial();
    m_State.useItemType = type;
    BeginPass();
    m_Presenter.UseSupportItem();
    if (type == PieceType::Shuffle) co_return co_await PlayShuffle(stage);

    m_PuzzleController.Resolve();
    co_await Show(stage);
    co_await Fall(stage);
    // These steps stop short of Settle, so the turn can end only through the pass asked for here.
    m_State.reserveUpdate = true;
}

Task<> PuzzleMenu::PlayShuffle(TaskGroup& stage) {
    // While this is set IsPending holds, so no pass can end the turn before ShuffleBoard clears
    // it.
    m_State.shuffling = true;
    co_await m_Presenter.PlayShuffleAnimation();
    co_await ShuffleBoard(stage);
}

void PuzzleMenu::BuySupportItem(PieceType type) {
    m_Deps.itemSaleRepository.Set({BundleOf(type), LogAction::Shop, menus().activeIndex()});
    modals().Change(ModalIndex::ItemSale);
}

/// The editor's scene has neither the options nor the store: every way out leads back to the editor.
bool PuzzleMenu::IsTestPlay() const {
    return m_Deps.scenes.activeScene() == "PuzzleEditor";
}

bool PuzzleMenu::IsTestScene() const {
    return m_Deps.scenes.activeScene() == "PuzzleTest";
}

void PuzzleMenu::OnBack() {
    if (!isCurrent() || modals().hasActive()) return;
    // Comes before the checks for a loss or a clear, so a test play can be left in either state.
    if (IsTestPlay()) return menus().ChangeIndex(MenuIndex::PuzzleEditor);
    if (m_State.end) return;

    if (m_State.clear)
        SkipClearEffect();
    else
        modals().Push(ModalIndex::GameOption);
}

// Moves, support items, settled turns and shuffles all come here, so the idle time counts from the
// latest of them.
void PuzzleMenu::ResetHint() {
    m_Deps.hint.EndView();
    m_State.hintIndex = 0;
    m_State.hintWait = IdleSeconds;
    m_PuzzleController.Hint();
}

// Update calls this only when the list has hints, so the remainder never divides by zero. With 3
// hints the index runs 0, 1, 2 and then 3 % 3 = 0, one hint each 5 seconds.
void PuzzleMenu::UpdateHint(float deltaTime) {
    if (!m_PuzzleData.endTutorial) return;
    m_State.hintWait -= deltaTime;
    if (m_State.hintWait > 0) return;
    m_State.hintWait = IdleSeconds;
    const std::vector<HintData>& hints = m_PuzzleData.hintDataList();
    m_Deps.hint.View(hints[m_State.hintIndex++ % hints.size()]);
}

// Once the wait has run out the presenter is called on every further idle frame, until a move or a
// turn end refills it.
void PuzzleMenu::UpdateGrandma(float deltaTime) {
    if (m_State.grandmaSleepWait > 0)
        m_State.grandmaSleepWait -= deltaTime;
    else
        m_Presenter.PlayGrandmaLongThing();
}

} // namespace Orlep::Puzzle
