/*
 * Stages an item effect in two parts: an opening, then a burst during which cells are struck. Run
 * plays the opening, starts the burst's visuals and the shake side by side, and awaits Erase,
 * which the subclasses define. A blast strikes all its cells together, a sweep moves line by line,
 * and the rainbow pair works outwards by distance.
 */
#include "game/Screens/Puzzle/Effects/StagedItemEffects.h"

#include "game/Puzzle/Board/PuzzleData.h"
#include "game/Screens/Puzzle/Hud/PuzzleSpriteGetter.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentManager.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

#include <limits>

namespace Orlep::Puzzle {

namespace {

constexpr Seconds SweepStep = 50ms;
constexpr Seconds RainbowStrike = 7ms;
constexpr Seconds RainbowPause = 400ms;

} // namespace

StagedItemEffect::StagedItemEffect(Node& node, PuzzleAudioController& audio, const ItemStaging& staging)
    : ItemEffectBase(node, audio), m_Staging(staging) {
    Listen(Bind<Animator>().onEvent(), [this](const AnimationEvent& event) {
        if (event.name == "OnDamage") OnDamage();
    });
}

Task<> StagedItemEffect::Run() {
    (m_Offset ? *m_Offset : node()).SetWorldPosition(activation().effectPosition);
    m_Audio.PlaySE(m_Staging.openingSe);
    if (m_Staging.opening == ItemOpening::Combine) co_await PlayCombineEffect();
    // The wind-up animation sets the moment of the blow: its "OnDamage" event calls OnDamage, and
    // the strikes wait for the flag.
    if (m_Staging.opening == ItemOpening::WindUp) co_await WaitUntil([this] { return m_OnDamage; });

    // Runs alongside the strikes. Run therefore ends with the last strike, whether or not the
    // burst animation has finished.
    PlayEffect().Forget();
    if (m_Staging.shakeDelay) PlayShakeEffect(*m_Staging.shakeDelay).Forget();
    co_await Erase();
}

Task<> StagedItemEffect::PlayCombineEffect() {
    ShowItem("FirstItem", activation().executeData.executePieceType);
    ShowItem("SecondItem", activation().executeData.combinePieceType);
    HideMergingViews();
    PlayAnimation("Combine");
    return WaitForAnimations();
}

/// The effect draws the two items from now on. Their views stay, unseen, until they are struck.
void StagedItemEffect::HideMergingViews() {
    for (PieceComponentBase* view : activation().componentList.Values(PieceLayer::Piece)) {
        const PiecePtr& piece = view->pieceData();
        // The item itself is known by its pointer, its partner only by these two flags.
        const bool isPartner = piece->combined && piece->erased();
        if (isPartner || piece == activation().executeData.executePiece) view->node().SetOpacity(0);
    }
}

void StagedItemEffect::ShowItem(std::string_view nodeName, PieceType type) {
    Bind<SpriteRenderer>(nodeName).SetSprite(PuzzleSpriteGetter::GetPieceSprite(type));
}

Task<> StagedItemEffect::PlayEffect() {
    m_Audio.PlaySE(m_Staging.burstSe);
    if (m_Staging.opening == ItemOpening::Combine) PlayAnimation("Action");
    PlayParticles();
    co_await WaitForAnimations();
    StopParticles();
}

Task<> StagedItemEffect::PlayShakeEffect(Seconds delay) {
    co_await Delay(delay);
    // The handle is read after the delay, since the animator may have gone in the meantime.
    if (Animator* board = activation().shakeAnimator.get()) board->Play("BoardShaking");
}

// The fuse delays the strike until the visuals get there, and the pause holds Run open after it. A
// lone bomb waits 170 ms before striking; the hammer, with a pause of 0, finishes right after its
// blow.
Task<> ItemBlastEffect::Erase() {
    if (m_Pattern.fuse > 0s) co_await Delay(m_Pattern.fuse);
    ApplyAllDamage();
    if (m_Pattern.pause > 0s) co_await Delay(m_Pattern.pause);
}

Task<> ItemSweepEffect::Erase() {
    const PiecePosition size = activation().puzzleData.pieceList.size();
    // The longer of the swept sides counts. A cross on a board of 9 by 7 takes steps 1 to 8, or
    // 400 ms, wherever the item stands, so some steps name positions beyond the edge.
    const int length = std::max(m_Pattern.alongRow ? size.x : 0, m_Pattern.alongColumn ? size.y : 0);
    ApplyDamage(executePosition());
    // An outward sweep starts at 1, as step 0 is the item's own cell, struck just above. A sweep
    // from the edge needs step 0 for the first cell of its line.
    for (int step = m_Pattern.fromEdge ? 0 : 1; step < length; ++step) {
        if (m_Pattern.fromEdge)
            StrikeFromEdge(step);
        else
            StrikeOutwards(step);
        co_await Delay(SweepStep);
    }
}

void ItemSweepEffect::StrikeFromEdge(int step) {
    const PiecePosition cell = executePosition();
    ApplyDamage(m_Pattern.alongRow ? PiecePosition{step, cell.y} : PiecePosition{cell.x, step});
}

void ItemSweepEffect::StrikeOutwards(int step) {
    const PiecePosition cell = executePosition();
    // With spread 1, cell (4, 4) and step 2, the column part strikes x from 3 to 5 at y 6 and y 2,
    // and the row part does the same with the axes swapped. Spread 0 leaves the single middle
    // line.
    for (int side = -m_Pattern.spread; side <= m_Pattern.spread; ++side) {
        if (m_Pattern.alongColumn) {
            ApplyDamage({cell.x + side, cell.y + step});
            ApplyDamage({cell.x + side, cell.y - step});
        }
        if (m_Pattern.alongRow) {
            ApplyDamage({cell.x + step, cell.y + side});
            ApplyDamage({cell.x - step, cell.y + side});
        }
    }
}

Task<> ItemCombineRainbowEffect::Erase() {
    ApplyDamage(executePosition());
    // Several cells are struck within one frame when it is longer than the strike time, so the
    // pace doesn't depend on the frame rate alone. With a 16 ms frame the budget goes 9, 2, -5:
    // three strikes, then a wait.
    Seconds budget(loop().deltaTime());
    for (const PiecePosition cell : CellsByDistance()) {
        ApplyDamage(cell);
        budget -= RainbowStrike;
        if (budget > 0s) continue;
        budget = Seconds(loop().deltaTime());
        co_await Delay(RainbowStrike);
    }
    co_await Delay(RainbowPause);
}

/// Cells without a view come last. Ties keep their order, so that a seed replays everywhere.
std::vector<PiecePosition> ItemCombineRainbowEffect::CellsByDistance() const {
    // A multimap, because cells at equal distance must all be kept; it holds equal keys in the
    // order of insertion, which is that of the damage list.
    std::multimap<float, PiecePosition> byDistance;
    for (const DamageData::Entry& entry : activation().executeData.damageData.damage()) {
        const Views views = activation().componentList.GetAll(entry.position);
        const float distance = views.empty()
                                   ? std::numeric_limits<float>::max()
                                   : Distance(views.front()->node().worldPosition(), activation().effectPosition);
        byDistance.emplace(distance, entry.position);
    }
    std::vector<PiecePosition> cells;
    cells.reserve(byDistance.size());
    for (const auto& [distance, cell] : byDistance) cells.push_back(cell);
    return cells;
}

} // namespace Orlep::Puzzle
