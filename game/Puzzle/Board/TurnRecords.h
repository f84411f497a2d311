#pragma once

#include "game/Puzzle/Board/DamageData.h"
#include "game/Puzzle/Pieces/PlainPieces.h"

#include <vector>

namespace Orlep::Puzzle {

// The records in which the rules tell what happened in a move. A piece in a record is never null: where there is
// none, it is an EmptyPiece.

class PuzzleData;

/// One swap of two neighbouring pieces.
struct SwapData {
    /// The piece that the player dragged.
    PiecePtr pieceData = MakeEmptyPiece();
    /// The step that it takes.
    PiecePosition swapVec = PiecePosition::empty();
    /// Where it stood before.
    PiecePosition basePosition = PiecePosition::empty();
    /// Set on the swap that undoes a useless one.
    bool reverse = false;

    static SwapData empty() { return {}; }
    bool CheckEmpty() const { return swapVec.CheckEmpty(); }
    /// Whether the cell is one of the two of the swap, once it has been carried out.
    bool CheckSwapPosition(PiecePosition checkPosition, const PuzzleData& puzzleData) const;
};

/// One cell of a match. The cells of a connected group share the id.
struct MatchData {
    PieceId id;
    PieceType pieceType = PieceType::None;
    PiecePosition position;
};

struct MatchDataList {
    std::vector<MatchData> dataList;

    void Add(const MatchData& data) { dataList.push_back(data); }
    bool CheckAlreadySet(PiecePosition position) const;
};

/// What a match passes on to a neighbouring cell.
struct NearMatchData {
    PieceId id;
    PieceType pieceType = PieceType::None;
};

/// One missile between its launch and its hit.
struct MissileData {
    PieceId id;
    /// The piece that launched it.
    PieceId executePieceId;
    /// Missile for a plain one, else the item that it carries.
    PieceType missileType = PieceType::Empty;

    bool IsPlain() const { return missileType == PieceType::Missile; }
};

/// A plain missile flies to a piece, one that carries an item to a cell.
struct MissileTarget {
    MissileData missileData;
    PiecePtr targetPiece = MakeEmptyPiece();
    PiecePosition targetPosition = PiecePosition::empty();
};

/// One item activation.
struct ItemExecuteData {
    PieceId id;
    /// An EmptyPiece for a support item, and for the hit of a missile that carries an item.
    PiecePtr executePiece = MakeEmptyPiece();
    PieceType executePieceType = PieceType::Empty;
    PiecePosition executePosition;
    DamageData damageData;
    /// The partner when two items act together.
    PieceType combinePieceType = PieceType::Empty;
    /// The kind that a rainbow sweeps.
    PieceType rainbowTargetPieceType = PieceType::Empty;
};

/// One step of a chain: the activations that go off together.
struct ItemExecuteTurnData {
    std::vector<ItemExecuteData> itemExecuteDataList;

    /// Whether one of them damages the cell.
    bool CheckExecutePosition(PiecePosition position) const;
};

/// The rank of a hint: higher is better.
enum class HintPriority {
    Empty,
    Match,
    RocketV,
    RocketH,
    Missile,
    Bomb,
    Rainbow,
    CombineRocket,
    CombineMissileRocketV,
    CombineMissileRocketH,
    CombineMissile,
    CombineRocketBomb,
    CombineMissileBomb,
    CombineBomb,
    CombineRainbowRocketV,
    CombineRainbowRocketH,
    CombineRainbowMissile,
    CombineRainbowBomb,
    CombineRainbow,
};

/// One possible move.
struct HintData {
    PiecePtr movePiece;
    /// The step that the piece takes; (0, 0) for a tap.
    PiecePosition moveVector;
    std::vector<PiecePtr> matchPieceList;
    HintPriority priority = HintPriority::Empty;
};

/// An item that a match made, with the pieces that went into it.
struct MatchGenerateItemData {
    PiecePtr generateItemPiece;
    std::vector<PiecePtr> eraseStandardPieceList;
};

/// What the items are worth when the clear of a stage sets them off.
struct BonusCoinData {
    /// 0 for anything but an item.
    static constexpr int CoinsOf(PieceType type) {
        switch (type) {
        case PieceType::Missile: return 1;
        case PieceType::RocketH:
        case PieceType::RocketV: return 2;
        case PieceType::Bomb: return 3;
        case PieceType::Rainbow: return 5;
        default: return 0;
        }
    }
};

/// The items last placed outside a match: start, streak and continue items, and the one after a fruitless shuffle.
struct BonusItemData {
    std::vector<PiecePtr> itemPieceList;
    /// The kinds of the pieces that they replaced, in the same order.
    std::vector<PieceType> replacedTypeList;
};

/// One spread of a bubble. The view clears the record once it has shown it.
struct BubbleErodeData {
    PiecePtr baseBubblePiece = MakeEmptyPiece();
    PiecePtr erodeBubblePiece = MakeEmptyPiece();

    bool IsPending() const { return !baseBubblePiece->isEmpty() && !erodeBubblePiece->isEmpty(); }
    void Clear() { *this = {}; }
};

/// One use of a support item.
struct SupportItemUseData {
    PieceType itemType = PieceType::Empty;
    PiecePosition usePosition = PiecePosition::empty();

    static SupportItemUseData empty() { return {}; }
};

} // namespace Orlep::Puzzle
