#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Stream.h"
#include "game/Puzzle/Board/TurnRecords.h"
#include "game/Screens/Common/Screens.h"

namespace Orlep::Puzzle {

/// What the board reports. These outlive it, so one subscription serves every stage. Positions are in the world.
struct BoardEvents {
    // What the player does.
    Subject<SwapData> onSwap;
    Subject<PiecePtr> onSelect;
    /// The cell may lie off the board. For the shuffle it is the empty position.
    Subject<PieceType, PiecePosition> onUseSupportItem;
    Subject<> onTutorialClick;
    /// A tap on the clear show, which asks to skip it.
    Subject<> onResumeClearEffect;

    // What the rules wait for.
    Subject<PiecePtr> onMoveEnd;
    /// A piece has gone from the first cell of its fall to the second.
    Subject<PiecePosition, PiecePosition> onFallMove;
    Subject<PiecePtr> onFallEnd;
    Subject<PiecePtr> onSwapAboveEnd;
    Subject<PiecePtr, PiecePosition> onReserveRainbow;
    Subject<ItemExecuteData> onEndReserveRainbow;
    Subject<MissileData> onMissileTargetRequest;
    Subject<MissileTarget> onMissileHitTarget;
    Subject<PiecePtr> onChangePieceType;
    Subject<PiecePtr> onPlayGeneratorEffect;
    Subject<PiecePtr> onEndGeneratorEffect;

    // What the HUD counts.
    Subject<PiecePtr, Vec2> onEraseStart;
    Subject<PiecePtr> onErase;
    /// A piece of that kind came and went before it could be shown.
    Subject<PieceType> onEraseUnseen;
    Subject<PiecePtr, Vec2> onDamage;
    /// An item pays these coins after the clear.
    Subject<Vec2, int> onAddCoin;
    /// The moves left, as the clear turns them into items.
    Subject<int> onSubTurn;
};

} // namespace Orlep::Puzzle
