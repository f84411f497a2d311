// Building the board, and passing on what its piece views report.

#include "game/Screens/Puzzle/Board/PuzzleGameView.h"

#include "engine/Scene/Animator.h"
#include "engine/Scene/Graphic.h"
#include "engine/Scene/World.h"
#include "framework/Common/IViewLoader.h"
#include "framework/UI/ButtonBase.h"
#include "game/Data/SoundNameKeys.h"
#include "game/Puzzle/Pieces/BubblePiece.h"
#include "game/Puzzle/Pieces/GeneratorPiece.h"
#include "game/Puzzle/Rules/PuzzleController.h"
#include "game/Screens/Puzzle/Board/OutlineView.h"
#include "game/Screens/Puzzle/Effects/BonusItemAnimationView.h"
#include "game/Screens/Puzzle/Effects/ClearItemGenerateEffectView.h"
#include "game/Screens/Puzzle/Effects/GeneratorEffectView.h"
#include "game/Screens/Puzzle/Effects/ItemEffects.h"
#include "game/Screens/Puzzle/Effects/ShuffleAnimation.h"
#include "game/Screens/Puzzle/Effects/StageClearAnimation.h"
#include "game/Screens/Puzzle/Effects/TargetEffectView.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"
#include "game/Screens/Puzzle/Pieces/PiecePoolManager.h"
#include "game/Screens/Puzzle/Pieces/PieceViewPositionManager.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {
namespace {

std::string_view BackdropOf(DifficultyLevel level) {
    switch (level) {
    case DifficultyLevel::Bonus: return "Puzzle_Backdrop_Bonus";
    case DifficultyLevel::Hard: return "Puzzle_Backdrop_Hard";
    case DifficultyLevel::SuperHard: return "Puzzle_Backdrop_SuperHard";
    default: return "Puzzle_Backdrop";
    }
}

/// For a view that is off its piece's path: the first cell of the path below it, or else the end.
PiecePosition RejoinPath(const IPiece& piece, PiecePosition cell) {
    const std::vector<PiecePosition>& path = piece.fallInfo.path;
    // The search goes in path order and skips cells level with the view. From (1, 4), the path (2,
    // 5), (2, 4), (3, 3) is rejoined at (3, 3).
    const auto below = std::ranges::find_if(path, [cell](PiecePosition step) { return step.y < cell.y; });
    return below == path.end() ? piece.endPosition : *below;
}

} // namespace

PuzzleGameView::PuzzleGameView(Node& node, Deps deps)
    : Component(node),
      m_Deps(deps),
      m_PuzzleData(deps.controller.GetPuzzleData()),
      m_ShakeAnimator(Bind<Animator>("Shake")),
      m_PiecePoolManager(Bind<PiecePoolManager>("PiecePools", deps.loader)),
      m_GeneratorEffectView(Bind<GeneratorEffectView>("GeneratorEffects", deps.pieces, m_PuzzleData)),
      m_ShuffleAnimation(deps.loader.Create<ShuffleAnimation>("ShuffleAnimation", node)),
      m_BonusItemView(deps.loader.Create<BonusItemAnimationView>("BonusItemAnimationView", node)),
      m_ClearItemGenerateEffectView(deps.loader.Attach<ClearItemGenerateEffectView>(BindNode("ClearItemEffects"))),
      m_TargetEffectView(deps.loader.Attach<TargetEffectView>(BindNode("TargetEffects"))) {
    // CreatePiece connects nothing itself, so this listener must be in place before the pool makes
    // its first view.
    Listen(m_PiecePoolManager.onCreate(), [this](PieceComponentBase* view) { Connect(*view); });
    Listen(Bind<ButtonBase>("ShuffleButton").onClick(), [this] { OnClickShuffle(); });
    Listen(world().input().onPointerDown(), [this](const PointerEvent& press) { AimSupportItem(press.position); });
}

void PuzzleGameView::OnDestroy() {
    // The list and the positions are borrowed through Deps and do not go with this component, so
    // they are emptied by hand.
    m_PieceComponentList.Clear();
    m_Deps.positions.Reset();
}

void PuzzleGameView::Set() {
    const PieceData& board = m_PuzzleData.pieceList;
    // CreateCell places floors and pieces through this geometry, so it is set before any cell is
    // built. On a board of 9 by 9, cell (0, 0) lies at (-5.12, -5.12).
    m_Geometry = {board.size()};
    Bind<SpriteRenderer>("Backdrop").SetSprite(BackdropOf(m_PuzzleData.difficultyLevel));
    Bind<OutlineView>("Outline").GenerateOutline(board);
    m_Deps.positions.Init(m_PuzzleData);
    m_PiecePoolManager.Init(m_PuzzleData);
    for (const PiecePosition cell : board.cells())
        if (!board.Get(cell).blank()) CreateCell(cell);
    PrepareSounds();
    // The effects' files are read and expanded on another thread while the stage opens, so that no frame of play reads
    // one as its effect first starts; the layers of flights do the same with theirs.
    PrepareItemLayouts(world().layouts());
}

// The sounds of a move, of the items that it makes and of their effects are decoded while the stage opens, and those
// of each piece's view as it is made, so that no frame of play decodes a sound as it is first heard.
void PuzzleGameView::PrepareSounds() {
    for (const char* sound : {SoundNameKeys::seSwap, SoundNameKeys::seSwapUndone, SoundNameKeys::seItemAppears,
                              SoundNameKeys::seMakeRainbow, SoundNameKeys::seMakeMissile, SoundNameKeys::seMakeBomb,
                              SoundNameKeys::seMakeRocket, SoundNameKeys::seBubbleSpreads})
        m_Deps.audio.Prepare(sound);
    PrepareItemSounds(m_Deps.audio);
}

void PuzzleGameView::CreateCell(PiecePosition cell) {
    Node& floor = m_FloorParent.AddChild("Floor " + cell.ToString());
    floor.SetPosition(GetCellLocalPosition(cell));
    // The parity of the sum makes a chequered floor: (2, 3) gives 5 and Floor_1, its neighbour (3,
    // 3) gives 6 and Floor_0.
    floor.Add<SpriteRenderer>().SetSprite((cell.x + cell.y) % 2 == 0 ? "Floor_0" : "Floor_1");

    const PieceHeightData& layers = m_PuzzleData.pieceList.Get(cell);
    for (const PiecePtr& piece : layers.pieceLayerList()) {
        if (piece->isEmpty()) continue;
        PieceComponentBase& view = CreatePiece(piece, cell);
        if (piece->pieceType() != PieceType::Ice) continue;
        // The lookup finds only views that are already in the list, so the link depends on the
        // cell's piece coming before its ice in the layer list.
        if (PieceComponentBase* frozen = m_PieceComponentList.Get(PieceLayer::Piece, layers.piece().id()))
            view.SetSamePositionPiece(*frozen);
    }
}

PieceComponentBase& PuzzleGameView::CreatePiece(const PiecePtr& piece, PiecePosition cell) {
    PieceComponentBase& view = m_PiecePoolManager.Get(piece->pieceType());
    // The pool also hands out views that have been returned to it, so the reset comes before
    // anything of the new piece is set.
    view.Reset();
    view.node().SetParent(m_PieceParent);
    view.node().SetPosition(GetCellLocalPosition(cell));
    view.SetActive(true);
    view.Set(piece, cell);
    view.SetFallSpeed(m_FallSpeed);
    if (piece->reserveRainbow()) view.ReserveRainbowGenerate();
    // From here on the view can be found by layer and id, until OnEraseStart takes it out.
    m_PieceComponentList.Add(piece->layer(), view);
    return view;
}

// Goes through the views and counts those whose id the model no longer knows: of three views of
// the type with one still in the model, it returns 2. A view leaves the list in OnEraseStart, so a
// piece stops counting once its erasure begins.
int PuzzleGameView::CountAwaitingErasure(PieceType type, PieceLayer layer) const {
    return static_cast<int>(std::ranges::count_if(m_PieceComponentList.Values(layer), [&](PieceComponentBase* view) {
        const IPiece& piece = *view->pieceData();
        return piece.pieceType() == type && !m_PuzzleData.CheckSameGuid(piece.id());
    }));
}

void PuzzleGameView::Connect(PieceComponentBase& view) {
    view.PrepareSounds();
    view.Listen(view.onSwap(), [this](const SwapData& swap) {
        // AllowsAction does more than ask: when it agrees, it also removes the tutorial's overlay.
        // It should therefore be called only for an action that is about to be published.
        if (AllowsAction(swap.basePosition, swap.swapVec)) m_Events.onSwap.Publish(swap);
    });
    view.Listen(view.onSelect(), [this](const PiecePtr& piece) {
        if (AllowsAction(piece->endPosition, {})) m_Events.onSelect.Publish(piece);
    });
    view.Listen(view.onMoveEnd(), [this](const PiecePtr& piece) {
        // A move that ends while a chain is executing is not reported, nor is it kept for later.
        if (m_ExecutingChains == 0) m_Events.onMoveEnd.Publish(piece);
    });
    view.Listen(view.onFallRootRequest(),
                [this, &view](const PiecePtr&, PiecePosition cell) { AnswerFallRequest(view, cell); });
    view.Listen(view.onFallMove(), [this, &view](PiecePosition cell) { OnFallMove(*view.pieceData(), cell); });
    view.Listen(view.onSwapAboveEnd(), [this, &view] { OnSwapAboveEnd(view); });
    view.Listen(view.onEraseStart(), [this, &view] { OnEraseStart(view); });
    view.Listen(view.onErase(), [this, &view](const PiecePtr& piece) {
        // The view goes back before the event is published, so an update that a listener starts
        // can already use it again. Listeners therefore get the piece and not the view.
        m_PiecePoolManager.Return(view);
        m_Events.onErase.Publish(piece);
    });
    view.Listen(view.onDamage(), [this, &view](const PiecePtr& piece) {
        // The effect runs on its own, and the damage report does not wait for its end.
        if (piece->pieceType() == PieceType::Generator) PlayGeneratorEffect(piece).Forget();
        m_Events.onDamage.Publish(piece, view.GetTargetEffectStartPosition());
    });
    view.Listen(view.onChangePieceType(), [this](const PiecePtr& piece) { m_Events.onChangePieceType.Publish(piece); });
}

// Decides where a view goes from the cell it has reached: it pauses, falls to a next cell, or ends
// its fall and reports that. With the path (2, 5), (2, 4), (2, 3), a view at (2, 4) has index 1
// and is sent to (2, 3); there index 2 is the last, and the fall ends.
void PuzzleGameView::AnswerFallRequest(PieceComponentBase& view, PiecePosition cell) {
    // A copy of the pointer keeps the piece alive through the publication at the end, whatever
    // becomes of the view.
    const PiecePtr piece = view.pieceData();
    const auto fallTo = [&](PiecePosition next) { view.SetFallPosition(GetCellLocalPosition(next), next); };
    if (piece->enableFall()) {
        const FallInfo& fall = piece->fallInfo;
        const int here = fall.IndexOf(cell);
        const int pause = fall.IndexOf(piece->rainbowPausePosition);
        // A negative index means that the cell is not on the path. The pause also holds for a view
        // that is already past it: with the pause at index 1 and the view at index 2, the view is
        // still given the cell of index 1.
        if (pause >= 0 && pause <= here)
            return view.PauseFalling(GetCellLocalPosition(piece->rainbowPausePosition), piece->rainbowPausePosition);
        if (here >= 0 && here + 1 < std::ssize(fall.path)) return fallTo(fall.path[static_cast<std::size_t>(here) + 1]);
        // The path may have changed under a view in motion. One that stands off the path but on
        // the end position has nothing left to fall and goes on to the end below.
        if (here < 0 && cell != piece->endPosition) return fallTo(RejoinPath(*piece, cell));
    } else if (view.CheckReserveRainbowFalling()) {
        // The piece itself may fall no more, but its view still has a reserved fall to finish.
        return fallTo(view.afterFallPosition());
    }
    view.EndFalling();
    m_Events.onFallEnd.Publish(piece);
}

void PuzzleGameView::OnFallMove(const IPiece& piece, PiecePosition cell) {
    // Only the step out of the first cell is reported, with the cell left and the cell reached.
    // For the path (2, 5), (2, 4), (2, 3), that is (2, 5) and (2, 4); reaching (2, 3) has index 2
    // and reports nothing. Index 1 also ensures that the path has a front.
    if (piece.fallInfo.IndexOf(cell) == 1) m_Events.onFallMove.Publish(piece.fallInfo.path.front(), cell);
}

void PuzzleGameView::OnSwapAboveEnd(PieceComponentBase& view) {
    const PiecePtr piece = view.pieceData();
    // Published before the piece is examined, since a listener may start an update that erases it
    // or gives it another end.
    m_Events.onSwapAboveEnd.Publish(piece);
    // The ground may have gone from under it meanwhile, and then its move is not over.
    if (piece->erased() || piece->endPosition == view.piecePosition()) return;
    piece->SetMoving(true);
    view.Fall();
}

void PuzzleGameView::OnEraseStart(PieceComponentBase& view) {
    const PiecePtr piece = view.pieceData();
    // Removed before any event goes out, so that updates started by listeners no longer find this
    // view. It returns to the pool later, on onErase.
    m_PieceComponentList.Remove(piece->layer(), piece->id());
    // A swallowed piece yields no coins, no erasure report and no missiles.
    if (piece->id() == m_SwallowedId) return;

    if (const int coins = BonusCoinData::CoinsOf(piece->pieceType()); m_Clear && coins > 0)
        m_Events.onAddCoin.Publish(view.node().worldPosition(), coins);
    m_Events.onEraseStart.Publish(piece, view.GetTargetEffectStartPosition());
    if (piece->pieceType() == PieceType::Bubble) ReportUnseenRelease(*piece);
    LaunchMissiles(*piece);
}

/// One chain can burst a bubble and destroy what it released.
void PuzzleGameView::ReportUnseenRelease(const IPiece& piece) {
    const PieceId released = piece.As<BubblePiece>()->generatedId();
    // There is nothing to report for a bubble that released no piece, for a release that has had a
    // view, or for one that is still in the model.
    if (released.empty() || m_ShownReleases.contains(released) || m_PuzzleData.CheckSameGuid(released)) return;
    m_Events.onEraseUnseen.Publish(piece.subType());
}

Task<> PuzzleGameView::PlayGeneratorEffect(PiecePtr generator) {
    m_Events.onPlayGeneratorEffect.Publish(generator);
    // The cast is unchecked and relies on Connect, which calls this for generators only.
    // Cancellation is suppressed so that a cancelled effect still leads to the end event. The
    // pointer is taken by value, as the coroutine needs the piece after the wait.
    co_await m_GeneratorEffectView.Play(std::static_pointer_cast<GeneratorPiece>(generator)).SuppressCancellation();
    m_Events.onEndGeneratorEffect.Publish(generator);
}

} // namespace Orlep::Puzzle
