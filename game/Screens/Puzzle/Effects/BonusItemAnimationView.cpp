/*
 * Plays the scene in which the streak items are thrown onto the board. PlayAsync hides the items,
 * waits for the character's animation, places them at her hands and sends each to the piece it
 * replaces. Once all have taken off, those pieces are erased and the character vanishes, and the
 * task lasts until the flight time is over.
 */
#include "game/Screens/Puzzle/Effects/BonusItemAnimationView.h"

#include "game/Data/SoundNameKeys.h"
#include "game/Screens/Puzzle/Pieces/PieceComponentBase.h"
#include "game/Screens/Puzzle/PuzzleAudioController.h"

namespace Orlep::Puzzle {

namespace {

constexpr Seconds UntilItemsAppear = 1350ms;
constexpr Seconds FlightDuration = 750ms;
constexpr float RingRadius = 0.35f;

Vec2 RingOffset(std::size_t index, std::size_t count) {
    if (count == 1) return {};
    // Two items lie side by side at 0 and 180 degrees. Three start at the top, at 90, 210 and 330.
    // A single one stays in the middle.
    const float start = count == 2 ? 0 : 90;
    const float angle = Radians(start + 360.f * static_cast<float>(index) / static_cast<float>(count));
    return Vec2{std::cos(angle), std::sin(angle)} * RingRadius;
}

PieceComponentBase& ReplacedBy(const PieceComponentBase& item, const BonusItemAnimationView::Views& views) {
    for (PieceComponentBase* view : views)
        if (view->pieceData()->id() == item.pieceData()->beforeChangeId()) return *view;
    throw std::invalid_argument("A streak item replaces a piece that has no view");
}

} // namespace

BonusItemAnimationView::BonusItemAnimationView(Node& node, Deps deps) : Component(node), m_Deps(deps) {
    SetActive(false);
}

// The lists are taken by value because the coroutine still needs them after its waits, when the
// caller's may be gone.
Task<> BonusItemAnimationView::PlayAsync(Views addItemList, Views targetPieceList, Handle<Node> offset) {
    for (PieceComponentBase* item : addItemList) item->SetActive(false);
    SetActive(true);
    m_Character.Play("Puzzle_Bonus", false);
    co_await Delay(UntilItemsAppear);

    m_Deps.audio.PlaySE(SoundNameKeys::seGrandmaThrows);
    HoldOut(addItemList);
    co_await NextFrame();

    std::vector<Task<>> takeOffs;
    for (PieceComponentBase* item : addItemList) {
        // Made relative to the board's origin: a piece at (5, 3) with the origin at (1, 1) gives
        // (4, 2).
        const Vec2 goal = ReplacedBy(*item, targetPieceList).node().worldPosition() - offset->worldPosition();
        takeOffs.push_back(item->BonusItemMoveAsync(goal));
    }
    co_await WhenAll(std::move(takeOffs));

    // She is gone as soon as the items are on their way, and they fly on over the board.
    for (PieceComponentBase* item : addItemList) {
        item->SetSortingLayer("Puzzle");
        ReplacedBy(*item, targetPieceList).Erase(false);
    }
    SetActive(false);
    // The take-offs finish before the flights do, so the rest is waited out by time.
    co_await Delay(FlightDuration);
}

void BonusItemAnimationView::HoldOut(const Views& items) {
    const Vec2 hands = m_Character.JointPosition("ItemNull");
    for (std::size_t index = 0; index < items.size(); ++index) {
        items[index]->SetActive(true);
        items[index]->node().SetWorldPosition(hands + RingOffset(index, items.size()));
    }
}

} // namespace Orlep::Puzzle
