/*
 * Joins the puzzle page to the board and the HUD: calls from the page go down to the views, and
 * events from the board and the HUD come back through the shared PuzzleEvents. OpenViews makes the
 * HUD once and a new board at each opening, and Close disposes of the board alone. Coins and
 * targets fly over the board and count in the HUD when they land. These flights are handed
 * m_Stage, which Close clears, and m_InFlight holds how many targets of each type are still in the
 * air.
 */
#include "game/Screens/Puzzle/Page/PuzzlePresenter.h"

#include "engine/Scene/Pictures.h"
#include "engine/Scene/World.h"
#include "engine/Services/IPictures.h"
#include "framework/Common/ILogger.h"
#include "framework/Common/IViewLoader.h"
#include "game/Puzzle/Board/Describe.h"
#include "game/Puzzle/Pieces/PieceFactory.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Screens/Puzzle/Board/PuzzleGameView.h"
#include "game/Screens/Puzzle/Effects/TargetEffectView.h"
#include "game/Screens/Puzzle/Hud/PuzzleFailedDirection.h"
#include "game/Screens/Puzzle/Hud/PuzzleUIView.h"
#include "game/Screens/Puzzle/PuzzleTutorialStep.h"

namespace Orlep::Puzzle {
namespace {

// The pause between two coins of one shower, so that they leave one after another and not as a
// single lump.
constexpr auto CoinInterval = 100ms;
constexpr std::string_view HudView = "PuzzleUIView";
constexpr std::string_view FailedView = "PuzzleFailedDirection";
constexpr std::string_view BoardView = "PuzzleGameView";

} // namespace

// Holds the controller's puzzle data by reference, so later reads such as SetTurn see the model's
// current numbers without being handed them. The handlers for turns and unseen erasures use the
// HUD without asking whether it exists, so those events belong after the first opening.
PuzzlePresenter::PuzzlePresenter(Deps deps)
    : Owner(deps.loop), m_Deps(deps), m_PuzzleData(deps.controller.GetPuzzleData()) {
    const PuzzleEvents& events = deps.events;
    Listen(events.onAddCoin, [this](Vec2 position, int count) { return SpreadCoins(m_Stage, position, count); });
    Listen(events.onSubTurn, [this](int turns) { m_UIView->SetTurn(turns); });
    // A piece erased unseen has no flight to wait for, so its target is counted at once.
    Listen(events.onEraseUnseen, [this](PieceType type) { m_UIView->targetView().SubTargetCount(type); });
    Listen(events.onUseSupportItem, [this](PieceType type, PiecePosition cell) {
        m_Deps.logger.Log(Describe("OnUseSupportItem : {0} {1}", type, cell));
    });
}

void PuzzlePresenter::Foresee(std::string_view lessonView) {
    m_Deps.loader.Prepare({HudView, FailedView, BoardView, lessonView});
}

// Only a pointer goes on, and OpenViews reads through it for the last time before its first
// co_await, so nothing there leans on the model after a wait.
Task<> PuzzlePresenter::Open(const PuzzleData& puzzleData) {
    return OpenViews(&puzzleData);
}

// Both stay behind the curtain until this ends, so the HUD opens while the board is built.
Task<> PuzzlePresenter::OpenViews(const PuzzleData* puzzleData) {
    // The HUD outlives the stages. Making it again would also attach a second set of listeners and
    // publish each choice twice.
    if (!m_UIView) CreateHud();
    // A flight that ended with the last board never reached its decrement, so the counts start
    // from nothing for the new one.
    m_InFlight.clear();
    m_GameView = m_Deps.loader.Create<PuzzleGameView>(BoardView, SceneSlotIndex::Empty);
    m_UIView->Set(*puzzleData);
    // Started before the board and awaited after it, so that neither opening has to wait its turn.
    const Task<> hud = m_UIView->Open();
    co_await BuildBoard();
    co_await hud;
}

// The board shows without an opening of its own, so it waits hidden, behind the curtain: its views are built in the
// next frame, which has less to do than this one, and it shows once the pictures of its pieces are ready to draw.
Task<> PuzzlePresenter::BuildBoard() {
    m_GameView->node().SetActive(false);
    co_await NextFrame();
    // The board may have been disposed of during the frame that has passed, and then there is
    // nothing to build.
    if (!m_GameView) co_return;
    m_GameView->Set();
    Node& board = m_GameView->node();
    IPictures& pictures = board.world().service<IPictures>();
    // Collected after Set, since the pictures wanted are those of the views that it has just
    // built.
    std::vector<const SpriteInfo*> sprites = SpritesBelow(board);
    pictures.Prepare(sprites);
    if (!pictures.AreReady(sprites)) co_await PreparePictures(*this, pictures, std::move(sprites));
    // Asked again because the wait for the pictures can outlast the board.
    if (m_GameView) m_GameView->node().SetActive(true);
}

// The flights end first, while the views that they use still exist. The HUD is closed but kept for
// the next stage, and both checks let Close run when nothing was ever opened.
Task<> PuzzlePresenter::Close() {
    m_Stage.Clear();
    if (m_UIView) co_await m_UIView->Close();
    if (m_GameView) m_GameView->Dispose();
}

// The lambdas capture a local reference, which stays good after the return because it stands for
// the PuzzleEvents object itself and not for the local name.
void PuzzlePresenter::CreateHud() {
    PuzzleEvents& events = m_Deps.events;
    m_UIView = m_Deps.loader.Create<PuzzleUIView>(HudView, SceneSlotIndex::StandardCanvas);
    Listen(m_UIView->changeModalIndex(), [&events](ModalIndex index) { events.changeModalIndex.Publish(index); });

    SupportItemView& bar = m_UIView->supportItemView();
    // The board drops its tutorial before the choice is published, so whoever listens finds it
    // already gone. Cancelling keeps the same order: first the board, then the event.
    Listen(bar.onSelect(), [this, &events](PieceType type) {
        m_GameView->EraseTutorialView();
        events.onSelectSupportItem.Publish(type);
    });
    Listen(bar.onCancel(), [this, &events](PieceType type) {
        m_GameView->CancelSupportItem();
        events.onCancelSupportItem.Publish(type);
    });
    Listen(bar.onBuy(), [&events](PieceType type) { events.onBuySupportItem.Publish(type); });

    m_FailedView = m_Deps.loader.Create<PuzzleFailedView>(FailedView, SceneSlotIndex::ModalArea);
    Listen(m_FailedView->onEnd(), [&events] { events.onFailedEnd.Publish(); });
}

// Shows the moves whether or not the stage is cleared, unlike Update. The task returned is the
// board's alone, as the HUD's numbers change at once.
Task<> PuzzlePresenter::UpdateControl() {
    SetTurn();
    m_UIView->SetBonusCoin(m_PuzzleData.coinCount);
    return m_GameView->UpdateControlPieceData();
}

Task<> PuzzlePresenter::Update() {
    // After the clear it is the board that counts the moves down.
    if (!m_PuzzleData.clear()) SetTurn();
    return m_GameView->UpdatePieceData();
}

Task<> PuzzlePresenter::UpdateAfterRainbow() {
    return m_GameView->UpdatePieceDataAfterRainbow();
}

void PuzzlePresenter::StopReserveRainbow() {
    m_GameView->StopReserveRainbow();
}

void PuzzlePresenter::SetMissileTarget(const MissileData& missileData, PiecePtr target) {
    m_GameView->SetMissileTarget(missileData, std::move(target));
}

void PuzzlePresenter::SetMissileTargetPosition(const MissileData& missileData, PiecePosition position) {
    m_GameView->SetMissileTargetPosition(missileData, position);
}

void PuzzlePresenter::DropMissile(const MissileData& missileData) {
    m_GameView->DropMissile(missileData);
}

void PuzzlePresenter::SetSupportItem(const SupportItemListData& stock) {
    // Before the first opening there is no bar, and the stock is dropped, not kept for later.
    if (m_UIView) m_UIView->supportItemView().Set(stock);
}

void PuzzlePresenter::SelectSupportItem(PieceType type) {
    m_GameView->PrepareSupportItem(type);
    m_UIView->supportItemView().Select(type);
}

void PuzzlePresenter::UseSupportItem() {
    m_GameView->UseSupportItem();
    m_UIView->supportItemView().Reset();
}

Task<> PuzzlePresenter::PlayShuffleAnimation() {
    return m_GameView->PlayShuffleAnimation();
}

Task<> PuzzlePresenter::PlayShuffle() {
    return m_GameView->Shuffle();
}

Task<> PuzzlePresenter::PlayAddUseItem() {
    return m_GameView->PlayAddUseItem();
}

Task<> PuzzlePresenter::PlayAddBonusItem() {
    return m_GameView->PlayAddBonusItem();
}

// Empty shows the step without a place in the HUD, Target adds the position of the target window,
// and any other value is looked up as an item of the support bar.
void PuzzlePresenter::ViewTutorial(const PuzzleTutorialStep* step) {
    if (!step) return;
    switch (step->uiPosition) {
    case UIPosition::Empty: return m_GameView->ViewTutorial(*step);
    case UIPosition::Target: return m_GameView->ViewTutorial(*step, m_UIView->GetTargetWindowPosition());
    default: return m_GameView->ViewTutorial(*step, m_UIView->supportItemView().GetItemPosition(step->uiPosition));
    }
}

Task<> PuzzlePresenter::AddCoin(Vec2 position, int count) {
    return EndingWithTheBoard(FlyCoin(m_Stage, position, count));
}

Task<> PuzzlePresenter::EndingWithTheBoard(Task<> flight) {
    // A flight that its board took along has nothing left to count, and its caller nothing to be told.
    co_await flight.SuppressCancellation();
}

// The coins count only after the flight, so one cut short adds nothing. The destination is read
// once, at the start.
Task<> PuzzlePresenter::FlyCoin([[maybe_unused]] TaskGroup& stage, Vec2 position, int count) {
    co_await m_GameView->targetEffectView().Play(PieceType::BonusCoin, position, m_UIView->GetBonusCoinPosition());
    m_UIView->AddBonusCoin(count);
}

// Sends count separate coins worth one each. With count 3 they leave at about 0, 100 and 200 ms,
// and the task ends one interval after the last, not when that coin lands. A count of zero sends
// none, and the loop stops once the board is gone.
Task<> PuzzlePresenter::SpreadCoins(TaskGroup& stage, Vec2 position, int count) {
    for (int coin = 0; coin < count && m_GameView; ++coin) {
        AddCoin(position, 1).Forget();
        co_await stage.Delay(CoinInterval);
    }
}

// Returns an empty task when the HUD has no position for the type. For posts, with 2 still asked
// for and 2 in the air, 2 <= 2 holds and no third letter leaves; with 1 in the air it does.
Task<> PuzzlePresenter::SubTarget(PiecePtr piece, Vec2 position) {
    const PieceType type = piece->eraseType();
    const PuzzleUITargetView& targets = m_UIView->targetView();
    const std::optional<Vec2> goal = targets.GetTargetPosition(type);
    if (!goal) return {};
    // A post can be hit for ever, but no more letters fly than are still asked for.
    if (type == PieceType::Post && targets.GetTargetCount(type) <= m_InFlight[type]) return {};
    return EndingWithTheBoard(FlyTarget(m_Stage, std::move(piece), position, *goal));
}

// Owns the piece for the whole flight. The type is read once at the start, so the same entry goes
// up and down whatever happens to the piece meanwhile.
Task<> PuzzlePresenter::FlyTarget([[maybe_unused]] TaskGroup& stage, PiecePtr piece, Vec2 position, Vec2 goal) {
    const PieceType type = piece->eraseType();
    ++m_InFlight[type];
    co_await m_GameView->targetEffectView().Play(*piece, position, goal);
    --m_InFlight[type];
    m_UIView->targetView().SubTargetCount(type);
}

// Adds the pieces on the board that still await erasure to those already in the air. With 4
// waiting and 1 flying the HUD is given 5, and the landing of that one then takes its share off.
// Leaving out the flying ones would count them twice.
void PuzzlePresenter::SetTarget(const StageTarget& target) {
    const PieceType type = target.pieceType;
    const int yetToFly = m_GameView->CountAwaitingErasure(type, PieceFactory::GetClassType(type).layer);
    m_UIView->targetView().SetTarget(target, yetToFly + m_InFlight[type]);
}

bool PuzzlePresenter::CheckPlayingTargetEffect() const {
    return m_GameView && m_GameView->targetEffectView().CheckPlaying();
}

void PuzzlePresenter::SetCoinLast(int count) {
    m_UIView->SetBonusCoinLast(count);
}

void PuzzlePresenter::SetTurn() {
    m_UIView->SetTurn(m_PuzzleData.turnCount);
}

Task<> PuzzlePresenter::PlayAddTurn(int baseCount, int addCount) {
    return m_UIView->PlayAddTurn(baseCount, addCount);
}

Task<> PuzzlePresenter::ViewClear() {
    m_UIView->ActiveBonusCoin(m_PuzzleData);
    return m_GameView->ViewClear();
}

void PuzzlePresenter::CoverClear(bool isCovered) {
    m_GameView->CoverClear(isCovered);
    m_UIView->grandmaView().Rest(isCovered);
}

// The board doesn't know the HUD, so the position of the turn counter is looked up here and handed
// over.
Task<> PuzzlePresenter::GenerateClearItem(std::vector<PiecePtr> items, CancellationToken token) {
    return m_GameView->GenerateClearItem(std::move(items), m_UIView->GetTurnCountPosition(), std::move(token));
}

// The banner's end comes back as onFailedEnd, through the listener that CreateHud attached.
void PuzzlePresenter::PlayFailed() {
    m_FailedView->Play();
}

// Like the grandma methods below, a plain pass to her view in the HUD, which must have been
// created.
void PuzzlePresenter::PlayGrandmaIdle() {
    m_UIView->grandmaView().PlayIdle();
}

void PuzzlePresenter::PlayGrandmaIdleManyTurn() {
    m_UIView->grandmaView().PlayIdleManyTurn();
}

void PuzzlePresenter::PlayGrandmaGetTarget() {
    m_UIView->grandmaView().PlayGetTarget();
}

void PuzzlePresenter::PlayGrandmaLessTurn() {
    m_UIView->grandmaView().PlayLessTurn();
}

void PuzzlePresenter::PlayGrandmaClear() {
    m_UIView->grandmaView().PlayClear();
}

void PuzzlePresenter::PlayGrandmaFailed() {
    m_UIView->grandmaView().PlayFailed();
}

void PuzzlePresenter::PlayGrandmaLongThing() {
    m_UIView->grandmaView().PlayLongThing();
}

void PuzzlePresenter::PlayGrandmaWakeUp() {
    m_UIView->grandmaView().PlayWakeUp();
}

} // namespace Orlep::Puzzle
