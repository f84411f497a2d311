#pragma once

#include "engine/Scene/Animator.h"
#include "game/Puzzle/Board/TurnRecords.h"
#include "game/Screens/Common/Screens.h"

namespace Engine {
class Layouts;
}

namespace Orlep::Puzzle {

class PieceComponentBase;
class PieceComponentManager;
class PuzzleAudioController;

/// One activation of an item, and the board on which to show it.
struct ItemActivation {
    /// The model, in which all the damage is done already.
    const PuzzleData& puzzleData;
    PieceComponentManager& componentList;
    ItemExecuteData executeData;
    /// In the world.
    Vec2 effectPosition;
    /// Has the state "BoardShaking".
    Handle<Animator> shakeAnimator;
};

/// Shows one activation, and brings the view of each cell up to date at the moment it reaches that cell.
class IItemEffect {
public:
    virtual ~IItemEffect() = default;

    /// Call it once. It yields the views that it erased; the effect then fades out and destroys itself.
    virtual Task<std::vector<PieceComponentBase*>> Play(ItemActivation activation) = 0;
};

/// The effect of a lone item (its partner is Empty) or of a pair in either order, as a child of `parent`.
/// Null when there is none, as for a rainbow that sweeps.
IItemEffect* CreateItemEffect(PieceType item, PieceType partner, Node& parent, PuzzleAudioController& audio);

/// Has the sounds of every item's effects, alone and in pairs, decoded ahead.
void PrepareItemSounds(PuzzleAudioController& audio);
/// Has the files of every item's effects, alone and in pairs, read and expanded ahead, on another thread.
void PrepareItemLayouts(Engine::Layouts& layouts);

} // namespace Orlep::Puzzle
